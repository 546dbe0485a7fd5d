#pragma once
// Helpers of the fuzz targets: the input as a scratch file for readers that take a path.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "winapi/PathMap.h"

namespace fuzz {

/// A scratch file of this process holding the input; the same name on every call.
inline std::string WriteScratch(const std::uint8_t* data, std::size_t size, const char* name) {
    static const std::filesystem::path dir = veza_test::PrivateTemp() / ("veza-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

/// Windows form of a native path, as system code takes it.
inline std::wstring Win(const std::string& native) { return ToWindowsPath(native); }

}  // namespace fuzz
