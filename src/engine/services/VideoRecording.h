#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/ScreenPixels.h"

namespace engine {

class Mixer;

/// One video being made, the platform's way: desktop/ encodes the frames as drawn and the mix into a file,
/// web/ has the browser's recorder film the page's canvas and hear its sound.
class VideoRecording {
public:
    /// Whether this platform films at all, and keeps its videos in `folder`.
    static bool IsSupported(const std::string& folder);
    /// Whether it has what a recording needs, too.
    static bool IsRecordingSupported(const std::string& folder);
    /// Throws `std::runtime_error` with a sentence for the player when it cannot begin. A recording that
    /// fails later may call `failed` between frames; it may also only say so through `HasFailed`. One whose
    /// file is whole only a moment after `Finish` calls `finished` then.
    static std::unique_ptr<VideoRecording> Start(const std::string& folder, const std::string& title,
                                                 Mixer& mixer, std::function<void()> failed,
                                                 std::function<void()> finished);
    /// For the player: the file's path, or its name where there are no files. Where the system refuses and
    /// the file goes elsewhere, `told` gets a sentence that says so.
    static void Open(const std::string& name, std::function<void(const std::string&)> told);
    static void Share(const std::string& name, std::function<void(const std::string&)> told);
    /// Where a video goes for the player, as the words that end a sentence: "into your videos folder".
    static std::string_view Destination();

    virtual ~VideoRecording() = default;

    /// Where it goes, as `LastRecording` tells it.
    virtual const std::string& Name() const = 0;
    /// Nothing is filmed until `Resume`, and the pause leaves no gap.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// Ends the file. Returns what went wrong at any time, or nothing. Called again once the file is whole,
    /// it tells what went wrong up to then.
    virtual std::string Finish() = 0;
    virtual bool HasFailed() const = 0;
    /// After `Finish`: the file is complete.
    virtual bool IsWhole() const = 0;
    /// Not one picture is in the file so far.
    virtual bool IsEmpty() const = 0;
    /// Throws away an empty file: the last video is the one before.
    virtual void Discard() = 0;
    /// The file as far as it has come can be played while the recording goes on.
    virtual bool PlaysSoFar() const = 0;

    /// This frame must be drawn and handed to `AddPicture`.
    virtual bool WantsPicture() const = 0;
    virtual void AddPicture(ScreenPixels picture) = 0;
};

}  // namespace engine
