#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, read and written without throwing. Bytes travel in strings.
namespace engine::Files {

std::optional<std::string> Read(const std::filesystem::path& file);

// Writes beside the file, flushes to the disk and renames, so that a crash or a full disk leaves either the old
// contents or the new. Returns what went wrong, which tests as false on success.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& file, std::string_view bytes);

// Adds a line to a log. Past `limit` bytes the log becomes NAME.old and starts afresh. Failures are ignored.
void AppendLine(const std::filesystem::path& file, std::string_view line, size_t limit);

} // namespace engine::Files
