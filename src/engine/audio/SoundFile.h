#pragma once

#include <sndfile.h>

#include <memory>
#include <string>

namespace engine {

/// A sound file open for reading; `handle` is null when it could not be opened.
struct SoundFile {
    explicit SoundFile(const std::string& path) : handle(sf_open(path.c_str(), SFM_READ, &info), sf_close) {}

    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle;
};

}  // namespace engine
