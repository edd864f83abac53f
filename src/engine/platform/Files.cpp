/*
 * Reads, replaces and appends to files through system calls, and reports failures as error codes.
 * A replacement goes through a draft beside the file: it is written and flushed first, then
 * renamed over the target, and then the folder is flushed. Callers can run these steps together or
 * apart. Reading and appending check the opened descriptor, so that what was checked is what gets
 * used.
 */
#include "engine/platform/Files.h"

#include "engine/platform/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::error_code LastError()
{
    // Must run straight after the failed call, before another one changes errno.
    return {errno, std::generic_category()};
}

class FileErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::error_code WriteAll(const Descriptor& out, std::string_view bytes)
{
    // One write may take only part of the bytes, so the rest is offered again. A signal that
    // interrupts it is no failure.
    while (!bytes.empty()) {
        const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return LastError();
    }
    return {};
}

bool IsRegular(const Descriptor& file)
{
    struct stat status {};
    return fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode);
}

// Makes a rename survive a power cut. Some file systems refuse, and the file is in place either way.
void FlushFolder(const fs::path& folder)
{
    const Descriptor entries(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries)
        fsync(entries.Number());
}

} // namespace

std::error_code NotARegularFile()
{
    // An error code keeps a pointer to its category, so the category has to outlive the call. The
    // value is 1 because 0 would test as success.
    static const FileErrors kCategory;
    return {1, kCategory};
}

std::error_code Read(const fs::path& file, std::string& bytes, size_t limit)
{
    bytes.clear();
    // Without O_NONBLOCK a pipe of that name would hold the game until someone wrote to it.
    const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!in)
        return LastError();
    struct stat status {};
    if (fstat(in.Number(), &status) != 0)
        return LastError();
    if (!S_ISREG(status.st_mode))
        return NotARegularFile();
    const auto tooLarge = std::make_error_code(std::errc::file_too_large);
    // Refuses by the reported size first, which spares reading a file that is plainly too large.
    if (static_cast<uintmax_t>(status.st_size) > limit)
        return tooLarge;
    // The size can be wrong, as it is for the kernel's own files, or change while we read.
    std::array<char, 1 << 16> block;
    for (;;) {
        // One byte past the limit tells a file that is too large.
        const size_t room = limit - bytes.size();
        // With a limit of 10 and 4 bytes held, room is 6 and 7 are asked for; if all 7 come, the
        // 11 bytes exceed the limit. Comparing before adding also keeps the largest possible limit
        // from overflowing.
        const size_t wanted = room < block.size() ? room + 1 : block.size();
        const ssize_t count = read(in.Number(), block.data(), wanted);
        if (count == 0)
            return {};
        // An interrupted read adds nothing and goes round again.
        if (count < 0 && errno != EINTR)
            return LastError();
        if (count > 0)
            bytes.append(block.data(), count);
        if (bytes.size() > limit)
            return tooLarge;
    }
}

std::optional<std::string> Read(const fs::path& file, size_t limit)
{
    std::string bytes;
    // An error code tests as true when something went wrong.
    if (Read(file, bytes, limit))
        return std::nullopt;
    return bytes;
}

fs::path DraftOf(const fs::path& file)
{
    return file.string() + ".tmp";
}

std::error_code WriteDraft(const fs::path& file, std::string_view bytes)
{
    const fs::path draft = DraftOf(file);
    // What a crash left behind, or a link that would have the save written into another file.
    if (unlink(draft.c_str()) != 0 && errno != ENOENT)
        return LastError();
    // O_EXCL makes this fail if anything took the name again after the removal above.
    const Descriptor out(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out)
        return LastError();
    std::error_code error = WriteAll(out, bytes);
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    if (!error && fsync(out.Number()) != 0)
        error = LastError();
    // The error was stored above, so a failing unlink cannot disguise it.
    if (error)
        unlink(draft.c_str());
    return error;
}

std::error_code PutDraftInPlace(const fs::path& file)
{
    const fs::path draft = DraftOf(file);
    std::error_code error;
    // The draft lies in the same folder, hence normally on the same file system, where a rename
    // swaps the contents in one step.
    fs::rename(draft, file, error);
    if (!error)
        FlushFolder(file.parent_path());
    return error;
}

void DiscardDraft(const fs::path& file)
{
    unlink(DraftOf(file).c_str());
}

std::error_code Replace(const fs::path& file, std::string_view bytes)
{
    if (const std::error_code error = WriteDraft(file, bytes))
        return error;
    // WriteDraft removes its own failed draft, so only a failed rename leaves one to discard.
    const std::error_code error = PutDraftInPlace(file);
    if (error)
        DiscardDraft(file);
    return error;
}

void AppendLine(const fs::path& file, std::string_view line, size_t limit)
{
    std::error_code error;
    // Looks at a link itself, not at its target. With a limit of 100, a log of 60 bytes and a line
    // of 40 reach it, and the log is moved aside first.
    const fs::file_type type = fs::symlink_status(file, error).type();
    if (type != fs::file_type::regular && type != fs::file_type::not_found && type != fs::file_type::none)
        fs::remove(file, error);
    else if (const auto size = fs::file_size(file, error); !error && size + line.size() >= limit)
        fs::rename(file, file.string() + ".old", error);

    const Descriptor out(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    // Checked again on the open descriptor, since the name may have changed hands meanwhile. An
    // overlong line is cut to leave a byte for the line end.
    if (out && IsRegular(out))
        (void)WriteAll(out, std::string(line.substr(0, limit - 1)) + '\n');
}

} // namespace engine::Files
