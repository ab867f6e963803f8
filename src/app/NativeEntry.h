// The native initialisation entry that the platform's renderer calls with the surface size.
#pragma once

#if __has_include(<jni.h>)
#include <jni.h>
#else
// The few native-interface types the entry needs.
struct _JNIEnv;
typedef _JNIEnv JNIEnv;
class _jobject {};
typedef _jobject* jobject;
typedef int jint;
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#endif

extern "C" {
// Surface created: attaches the view and runs the application; re-created: reloads textures only.
JNIEXPORT void JNICALL Java_org_td_engine_EngineRenderer_nativeInit(JNIEnv* env, jobject thiz, jint w, jint h);
}
