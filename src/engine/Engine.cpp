#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

#include "engine/math/Random.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/Graphics.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineSettings settings)
    : preferences(settings.preferencesFolder),
      capture(settings.videosFolder, mixer),
      settings_(std::move(settings)),
      screenSize_(settings_.width, settings_.height),
      safeArea_(settings_.safeArea) {
    if (settings_.window) {
        window_ = std::make_unique<Window>(settings_.title, settings_.width, settings_.height, true);
        screenSize_ = window_->Size();
        ReadSafeArea();
        mixer.OpenSpeakers();
    }
    SeedRandom(settings_.seed);
    current = this;
}

Engine::~Engine() {
    scene.Close();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::RunFrame(bool draw) {
    clock.BeginFrame();

    // 1. Input is read; UI controls and touched colliders are told.
    input.BeginFrame();
    UpdateUi(scene);
    DeliverColliderTouches();

    // 2. First-frame steps.
    scene.RunFirstFrames();

    // 3. Physics.
    while (clock.TakePhysicsStep()) {
        scene.Run(&Component::OnPhysicsStep);
        StepPhysics();
    }
    InterpolateBodies();

    // 4, 5. Per-frame steps, then routines and timed calls.
    scene.Run(&Component::OnFrame);
    scene.ResumeRoutines();

    // 6, 7. Animation, after-frame steps, solvers.
    scene.Run(&Component::OnAnimate);
    scene.Run(&Component::OnAfterFrame);
    scene.Run(&Component::OnSolve);

    // 8. Sound and drawing.
    mixer.RunFrame();
    RenderWorld::UpdateVisibility();
    if (draw || capture.WantsPicture()) {
        Draw();
        if (capture.WantsPicture()) capture.AddPicture(window_->ReadPixels());
        window_->Present();
    }

    // 9. End-of-frame routines, destruction, a requested load.
    scene.EndFrame();
}

bool Engine::RunWindowFrame() {
    const bool onTime = pacer_.WaitForFrame();
    if (!window_->ReadEvents(input)) return false;
    screenSize_ = window_->Size();
    ReadSafeArea();
    const bool draw = onTime && !window_->IsMinimised();
    RunFrame(draw);
    if (draw) TimeDrawnFrame();
    if (window_->IsMinimised()) PauseFrames();
    return true;
}

void Engine::ReadSafeArea() {
    // A safe area that was asked for stands in for the platform's, as on a phone with a notch.
    if (settings_.safeArea == Insets{}) safeArea_ = window_->SafeArea();
}

void Engine::TimeDrawnFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (lastDrawn_ != decltype(lastDrawn_){})
        quality_.Drawn(std::chrono::duration<double>(now - lastDrawn_).count());
    lastDrawn_ = now;
}

void Engine::PauseFrames() {
    quality_.Pause();
    lastDrawn_ = {};
}

int Engine::UnpreparedLooks() const {
    return graphics_ ? graphics_->world.UnpreparedLooks() + graphics_->ui.UnpreparedLooks() : 0;
}

bool Engine::SaveScreenshot(const std::string& path) {
    Draw(true);
    return window_->SavePng(path);
}

void Engine::Draw(bool still) {
    if (!window_)
        window_ = std::make_unique<Window>(settings_.title, settings_.width, settings_.height, false);
    // A browser may take the context away, and give it back without anything that the card held.
    if (!window_->HasContext() || (graphics_ && graphicsFor_ != window_->Restorations())) graphics_.reset();
    if (!window_->HasContext()) return;
    if (!graphics_) {
        graphics_ = std::make_unique<Graphics>(window_->IsSoftware());
        graphicsFor_ = window_->Restorations();
    }
    if (!std::exchange(qualityChosen_, true)) {
        // A software renderer starts without the smooth edges that it can seldom afford.
        quality_ = FrameQuality{graphics_->gpu.IsSoftware() ? 1 : 0};
    }
    graphics_->gpu.ReleaseUnused();

    graphics_->world.Draw(scene, screenSize_, still ? FrameQuality::kLevels[0] : quality_.Current());
    graphics_->ui.Draw(scene, screenSize_);
    WorldPass::EndFrame();
}

Scene& ActiveScene() {
    return Engine::Current().scene;
}

Preferences& Prefs() {
    return Engine::Current().preferences;
}

ScreenRequests& Screen() {
    return Engine::Current().screen;
}

Vec2 ScreenSize() {
    return Engine::Current().ScreenSize();
}

Insets SafeArea() {
    return Engine::Current().SafeArea();
}

}  // namespace engine
