/*
 * Connects the platform's renderer to the game: the first call sets up the view and runs the
 * application, and later calls only restore textures and drawing state.
 */
#include "app/NativeEntry.h"

#include <memory>

#include "app/GameApplication.h"
#include "core/Design.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

namespace {

// The application object of the process; made by the first call, never destroyed before exit.
std::unique_ptr<GameApplication>& App() {
    static std::unique_ptr<GameApplication> app;
    return app;
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_org_td_engine_EngineRenderer_nativeInit(JNIEnv*, jobject, jint w, jint h) {
    eng::Director& director = eng::Director::shared();
    if (director.hasView()) {
        director.reloadAllTextures();
        director.restoreDrawingState();
        return;
    }
    // Must come before the run: finishedLaunching attaches a view without the design size when it
    // finds none.
    director.attachView({static_cast<float>(w), static_cast<float>(h)}, {kDesignWidth, kDesignHeight});
    eng::FileUtils::shared().setAssetRoot("assets");
    App() = std::make_unique<GameApplication>();
    App()->run();
}
