#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/FrameQuality.h"
#include "engine/scene/Scene.h"
#include "engine/services/Preferences.h"
#include "engine/services/VideoCapture.h"

namespace engine {

class Window;
struct Graphics;

struct EngineSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    /// With a window the engine also uses the sound device and opens addresses. Without one it needs no
    /// display, and draws off screen only when asked to.
    bool window = false;
    std::uint64_t seed = 1;
    std::string preferencesFolder;  ///< Empty: nothing is stored.
    std::string videosFolder;       ///< Empty: video capture is not supported.
    /// In place of the platform's safe area, where not all 0.
    Insets safeArea;
};

/// Owns the scene and the services, and runs frames. One exists at a time; the engine's free functions
/// (`FrameTime`, `input::Held`, `Prefs` and so on) refer to it.
class Engine {
public:
    /// Throws `std::runtime_error` when a window is wanted and there is no display or no OpenGL ES 3.
    explicit Engine(EngineSettings settings);
    /// Quits in the ordinary way: the scene's disable steps run.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    /// Runs one frame. What happens in the game never depends on `draw`.
    void RunFrame(bool draw = false);
    /// Runs one frame in real time: reads the window's events, waits for the frame's turn, and skips its
    /// drawing when the machine is behind. False once the player has quit.
    bool RunWindowFrame();
    /// Runs the window's frames in real time until the player quits. In a page the browser calls the frames
    /// and this never returns: nothing on the caller's stack is kept, so the engine must not be there, and
    /// an error thrown by a frame ends the game with a line on the console.
    void RunWindow();
    /// Draws the scene as it stands and writes it as a PNG. False when the file cannot be written.
    bool SaveScreenshot(const std::string& path);

    /// How many times a drawn frame has met a combination of shader and state that was not prepared when
    /// its scene was first drawn. Each one makes a software renderer stall while it builds code for it.
    int UnpreparedLooks() const;
    /// What the frames in real time are drawn at; it steps down while they are slow. Stills are always drawn
    /// at the best.
    const FrameQuality& Quality() const { return quality_; }
    /// In place of the one that the renderer's name suggests, before the first frame or after it.
    void SetQuality(const FrameQuality& quality) {
        quality_ = quality;
        qualityChosen_ = true;
    }

    const EngineSettings& Settings() const { return settings_; }
    Vec2 ScreenSize() const { return screenSize_; }
    Insets SafeArea() const { return safeArea_; }

    Clock clock;
    InputDevice input;
    ScreenRequests screen;
    Preferences preferences;
    Mixer mixer;
    VideoCapture capture;
    Scene scene;

private:
    /// Draws into the window's back buffer, opening an off-screen one first if there is none.
    /// A `still` is in no hurry, so it gets the smooth edges that otherwise only a graphics card can afford.
    void Draw(bool still = false);
    void ReadSafeArea();
    /// Tells the quality how long the frame just drawn in real time took, or that frames stopped for a while.
    void TimeDrawnFrame();
    void PauseFrames();

    EngineSettings settings_;
    Vec2 screenSize_;
    Insets safeArea_;
    FramePacer pacer_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics_;
    /// The window's `Restorations` that the graphics were made for.
    int graphicsFor_ = 0;
    FrameQuality quality_;
    bool qualityChosen_ = false;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace engine
