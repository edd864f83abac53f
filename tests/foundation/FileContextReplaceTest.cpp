/*
 * Patches a small script file through its markers and compares the whole text afterwards, so a
 * change in the wrong place would show.
 */
#include "foundation/authoring/FileContextReplace.h"

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

TEST(FileContextReplace, PatchesAtItsMarkersAndNowhereElse)
{
    const std::string path = Folders::Data() / "script";
    ASSERT_FALSE(Files::Replace(path, "use a\nname = \"old\" \"other\"\n// here"));
    const FileContextReplace file(path);

    // The line already stands at the top of the file. Writing it below the marker moves it there,
    // and a second call changes nothing.
    file.WriteBelow("// here", "use a");
    file.WriteBelow("// here", "use a");
    file.Replace("use", "load");
    FileContextReplace::ReplaceBySymbo(path, "name", "new", '"', '\'');
    const std::string patched = "name = 'new' \"other\"\n// here\nload a";
    EXPECT_EQ(Files::Read(path), patched);

    ExpectLoggedErrors(2);
    file.WriteBelow("nowhere", "load a");
    // After other only one quotation mark is left, so there is no quoted text to replace.
    FileContextReplace::ReplaceBySymbo(path, "other", "x", '"');
    EXPECT_EQ(Files::Read(path), patched);
}

} // namespace
} // namespace Pelcro
