// What tells the atlas file the index was made from from any other: its
// size, its modification time and a hash of its first megabyte. Reading a
// whole atlas of many megabytes at every start would be slow; a changed
// file almost always differs in one of these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct AtlasFingerprint {
    int64_t size = 0; // bytes
    int64_t modifiedNs = 0; // modification time, nanoseconds since 1970
    std::string firstMiBSha256; // lowercase hex of the SHA-256 of the first 1,048,576 bytes

    static constexpr int64_t kHashedBytes = 1 << 20;

    // The fingerprint of the file at `path`, or nothing when it cannot be read.
    static std::optional<AtlasFingerprint> Of(const std::string& path);

    bool operator==(const AtlasFingerprint&) const = default;
};
