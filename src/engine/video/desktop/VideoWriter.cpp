/*
 * Finds the video module on disk, loads it on demand and has it open a writer.
 */
#include "engine/video/desktop/VideoWriter.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Files.h"

namespace engine {
namespace {

constexpr const char* kModuleName = "video.so";

}  // namespace

bool IsVideoModuleInstalled() {
    std::error_code ignored;
    // With the error code, a failed lookup counts as not installed rather than throwing.
    return std::filesystem::exists(ModuleFile(kModuleName), ignored);
}

std::unique_ptr<VideoWriter> OpenVideoWriter(const std::string& path, const VideoFormat& format) {
    // It stays loaded: its writers outlive this call.
    void* library = dlopen(ModuleFile(kModuleName).c_str(), RTLD_LAZY);
    const auto* module = library ? static_cast<const VideoModule*>(dlsym(library, "kVideoModule")) : nullptr;
    // One check covers a failed load and a missing symbol, as dlerror describes either.
    if (!module) throw std::runtime_error(dlerror());
    return module->open(path, format);
}

}  // namespace engine
