// The examples that content/README.md teaches, baked as a newcomer would copy them.
#include <fstream>
#include <regex>

#include "engine/assets/model.h"
#include "engine/scene/template.h"
#include "support/baking_test.h"

namespace mibbo::bake {
namespace {

namespace fs = std::filesystem;

// The path comes from the build, so the test reads the project's real content folder.
const fs::path kContent = MIBBO_CONTENT_FOLDER;

/// Each example under "One of each", by the file that the text before it names.
std::vector<std::pair<std::string, std::string>> ReadExamples() {
    std::ifstream readme(kContent / "README.md");
    std::vector<std::pair<std::string, std::string>> examples;
    // Names come from the latest line of prose that has a backtick, and unnamed is the index of
    // the first one still without a block. A line that names two files thus serves the next two
    // blocks in order.
    std::vector<std::string> named;
    std::size_t unnamed = 0;
    bool inSection = false;
    bool inBlock = false;
    std::string block;
    // Several endings may follow one another, as in room.walkable.yaml, but a name with a folder
    // in front doesn't match.
    const std::regex fileName("`([A-Za-z_]+(\\.[a-z]+)+)`");
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## ")) inSection = line == "## One of each";
        if (!inSection) continue;
        if (line.starts_with("```")) {
            if (inBlock) {
                // A block without a name left to take is dropped.
                if (unnamed < named.size()) examples.emplace_back(named[unnamed++], block);
                block.clear();
            }
            inBlock = !inBlock;
        } else if (inBlock) {
            block += line + "\n";
        } else if (std::regex_search(line, std::regex("`"))) {
            // Any backtick clears the older names, even if the line names no file, so a block
            // can't be credited to a file mentioned further up.
            named.clear();
            unnamed = 0;
            for (std::sregex_iterator match(line.begin(), line.end(), fileName), end; match != end; ++match)
                named.push_back((*match)[1]);
        }
    }
    return examples;
}

std::map<std::string, std::string> Delivered(const fs::path& out) {
    std::map<std::string, std::string> files;
    for (const auto& folder : {out / "share", out / "site"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(out)] = *ReadWholeFile(entry.path());
        }
    }
    return files;
}

using ReadmeTest = BakingTest;

TEST_F(ReadmeTest, EachExampleBakesAndTheBakeGivesTheSameBytesAgain) {
    const auto examples = ReadExamples();
    // Guards against a changed README in which the reader finds few examples or none and the rest
    // passes for nothing.
    ASSERT_GE(examples.size(), 14U);
    // The examples rely on these shared files, which are taken from the real content.
    for (const char* path : {"palette.yaml", "sounds/speakers.yaml"})
        Put(path, *ReadWholeFile(kContent / path));
    for (const auto& [name, text] : examples) Put("toys/" + name, text);

    BakeCleanly();
    EXPECT_TRUE(Assets::Exists<SceneData>("Nursery"));
    EXPECT_TRUE(Assets::Exists<Model>("top"));
    const auto first = Delivered(out);
    EXPECT_TRUE(first.contains("site/videos/tops/en/index.m3u8"));

    // This removes the cache too, so the second bake has to make each byte again.
    fs::remove_all(out);
    BakeCleanly();
    const auto second = Delivered(out);
    // With equal sizes, finding each first path in the second result means that both have the same
    // files.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) EXPECT_TRUE(second.at(path) == bytes) << path;
}

}  // namespace
}  // namespace mibbo::bake
