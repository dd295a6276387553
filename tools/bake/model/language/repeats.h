#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/model/language/arguments.h"

namespace mibbo::bake::shapes {

/// One time round a repeat: where its block is put, and the variables it sees.
struct Round {
    Mat4 frame{1};
    std::vector<std::pair<std::string, Value>> variables;
};

bool IsRepeatWord(std::string_view word);
std::vector<Round> ReadRepeat(std::string_view word, Arguments& arguments);

}  // namespace mibbo::bake::shapes
