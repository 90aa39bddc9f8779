/*
 * Checks that a private folder is made on demand for its owner alone, reports trouble through ok
 * and problem, accepts only plain names, and takes its default place from XDG_DATA_HOME.
 */
#include "runtime/files/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/runtime/files/temp_dir.h"

namespace wm::rt::files {
namespace {

using testing::TempDir;

TEST(PrivateFolder, CreatesMissingFoldersForTheOwnerOnly) {
    TempDir tmp;
    PrivateFolder folder(tmp.path() / "data" / "wickmoor");
    ASSERT_TRUE(folder.ok()) << folder.problem();
    struct stat st {};
    ASSERT_EQ(::stat(folder.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type that st_mode also carries and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    PrivateFolder again(folder.path());  // an existing folder is simply used
    EXPECT_TRUE(again.ok());
}

TEST(PrivateFolder, AFileInTheWayIsAProblemNotACrash) {
    TempDir tmp;
    std::ofstream(tmp.path() / "taken") << "x";
    PrivateFolder folder(tmp.path() / "taken");
    EXPECT_FALSE(folder.ok());
    EXPECT_NE(folder.problem().find("not a folder"), std::string::npos) << folder.problem();
    EXPECT_FALSE(PrivateFolder("").ok());
}

TEST(PrivateFolder, OnlyPlainNamesStayInside) {
    for (const char* good : {"QZ_pref1.conf", "QZ_prefallgames.conf", ".hidden", "a.b"})
        EXPECT_TRUE(PrivateFolder::isPlainName(good)) << good;
    // Even a..b is refused, although without a slash it could not lead out of the folder.
    for (const char* bad : {"", ".", "..", "../QZ_pref1.conf", "sub/QZ_pref1.conf",
                            "/etc/passwd", "a..b", "QZ_pref1.conf/"})
        EXPECT_FALSE(PrivateFolder::isPlainName(bad)) << bad;
    // The length is given by hand because a view of the bare literal would end at the NUL and pass
    // as the plain name a.
    EXPECT_FALSE(PrivateFolder::isPlainName(std::string_view("a\0b", 3)));
}

TEST(PrivateFolder, DefaultPathFollowsTheDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, since setenv may invalidate the text getenv pointed to. Afterwards old
    // serves only to tell an unset variable from an empty one.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(PrivateFolder::defaultPath(), std::filesystem::path("/data/home/wickmoor"));
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_NE(PrivateFolder::defaultPath(), std::filesystem::path("relative/wickmoor"));
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace wm::rt::files
