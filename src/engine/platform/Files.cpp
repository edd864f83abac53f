#include "engine/platform/Files.h"

#include "engine/platform/Descriptor.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <fstream>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes)
{
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!out)
        return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return LastError();
    }
    return fsync(out.Number()) == 0 ? std::error_code() : LastError();
}

// Makes a rename survive a power cut. Some file systems refuse, and the file is in place either way.
void FlushFolder(const fs::path& folder)
{
    const Descriptor entries(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries)
        fsync(entries.Number());
}

} // namespace

std::optional<std::string> Read(const fs::path& file)
{
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in)
        return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(in.Number(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

std::error_code Replace(const fs::path& file, std::string_view bytes)
{
    const fs::path draft = file.string() + ".tmp";
    std::error_code error = WriteToDisk(draft, bytes);
    if (!error)
        fs::rename(draft, file, error);
    if (error)
        unlink(draft.c_str());
    else
        FlushFolder(file.parent_path());
    return error;
}

void AppendLine(const fs::path& file, std::string_view line, size_t limit)
{
    std::error_code error;
    if (const auto size = fs::file_size(file, error); !error && size + line.size() >= limit)
        fs::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << line.substr(0, limit - 1) << '\n';
}

} // namespace engine::Files
