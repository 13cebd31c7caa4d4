#pragma once
// Takes the photo of the room (without the menu bar) into an off-screen
// picture and hands it to the host: the host names the file, the picture is
// written to it once per photo, and 0.2 s after each press the host is asked
// to save, share or e-mail it.

#include "engine/base/Ptr.h"
#include "engine/render/RenderTexture.h"

class PrintScreenManager {
public:
    enum Mode { kSave = 1, kShare = 2, kEmail = 3 };

    static PrintScreenManager* getInstance();

    // Draws the current room layer, without its menu bar, into the picture
    // (of the window size, made once and reused) and returns it.
    engine::RenderTexture* printScreen();
    void savePrintScreen();
    void sharePrintScreen();
    void sendEmailPrintScreen();
    // Writes the picture once (to the path the host gives, at the next
    // frame) and schedules the host call for the mode 0.2 s later.
    void beginSavePrintScreen();
    // Calls the host method of the current mode.
    void savePrintScreening();

private:
    PrintScreenManager() = default;

    engine::Ptr<engine::RenderTexture> picture_;
    bool saved_ = false;
    int mode_ = 0;
};
