#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, read and written without throwing. Bytes travel in strings.
namespace engine::Files {

// Only a regular file is read, and one that is not is never waited on. Past `limit` bytes the answer is
// std::errc::file_too_large, and nothing more is read. Returns what went wrong, which tests as false on success.
[[nodiscard]] std::error_code Read(const std::filesystem::path& file, std::string& bytes,
                                   size_t limit = std::numeric_limits<size_t>::max());
// The same, with nothing for a file that could not be read or is too large.
std::optional<std::string> Read(const std::filesystem::path& file, size_t limit = std::numeric_limits<size_t>::max());

// Writes beside the file, flushes to the disk and renames, so that a crash or a full disk leaves either the old
// contents or the new. Returns what went wrong, which tests as false on success.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& file, std::string_view bytes);

// Replace in two steps, for files that must change together: write every draft, then put each in place. The draft
// is always a new file of our own: whatever had its name before is removed, and nothing is written through a link.
// A draft that cannot be put in place stays, for the caller to keep or discard.
std::filesystem::path DraftOf(const std::filesystem::path& file);
[[nodiscard]] std::error_code WriteDraft(const std::filesystem::path& file, std::string_view bytes);
[[nodiscard]] std::error_code PutDraftInPlace(const std::filesystem::path& file);
void DiscardDraft(const std::filesystem::path& file);

// Adds a line to a log. Past `limit` bytes the log becomes NAME.old and starts afresh. A log that is not a regular
// file, such as a link, is replaced by one. Failures are ignored.
void AppendLine(const std::filesystem::path& file, std::string_view line, size_t limit);

// The reason given for a file that is not a regular one.
std::error_code NotARegularFile();

} // namespace engine::Files
