# Refuses a package identifier the game cannot use: it must be a reverse-domain name, and each
# pack id made of it (the identifier, a point and a digit) must fit the 63 bytes in which a slot
# keeps a waiting request. Included by the build; `cmake -DTD_PACKAGE_ID=NAME -P` checks one name.
if(NOT TD_PACKAGE_ID MATCHES "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "TD_PACKAGE_ID must be a reverse-domain package name such as org.example.game")
endif()
string(LENGTH "${TD_PACKAGE_ID}" td_package_id_length)
if(td_package_id_length GREATER 61)
  message(FATAL_ERROR "TD_PACKAGE_ID must be at most 61 characters (its pack ids are kept in 63 bytes); "
                      "it has ${td_package_id_length}")
endif()
