// Keeping a slot file that does not load before a new game replaces it.
#pragma once

#include <string>

// The backups kept of one slot; the newest is the path followed by ".bak", older ones by ".bak2"
// and ".bak3".
constexpr int kSlotBackups = 3;
// The names ".bak4" up to this number take a slot file aside when the backups cannot move on.
constexpr int kSlotBackupNames = 99;

// Where a slot file that does not load went.
struct KeptSlot {
    enum class Outcome {
        Nothing,  // nothing stood at the slot's name
        Backup,   // it is the newest backup; the older ones moved one name on
        Aside,    // it could not become the newest backup: it has a name of its own after theirs
        NotKept,  // no name could take it: it is still at the slot's name
    };
    Outcome outcome = Outcome::Nothing;
    // The path it has now (the slot's own path when not kept); empty when nothing stood there.
    std::string where;
    // The system's reason why it could not become the newest backup (Aside, NotKept).
    std::string reason;
};

// Moves whatever stands at path (a file, or a directory, FIFO or link, never followed) to the
// newest backup's name. The older backups move one name on, up to the first free name; when all
// are taken the oldest is dropped only by the move of the one before it onto its name, so no
// backup is lost when a move fails. When the file cannot become the newest backup, it goes to the
// first free name from ".bak4" on instead; it stays where it is only when none can take it.
KeptSlot KeepSlotBackup(const std::string& path);
