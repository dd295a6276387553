/*
 * Turns the words of a repeat into a list of rounds, each with the variables and the frame for one
 * pass through the block. All forms build on the same counted list and then add their frames or
 * further variables. Arguments are used up as they are read, so the order of the reads is also the
 * order in which a script writes them.
 */
#include "bake/model/language/repeats.h"

namespace mibbo::bake::shapes {
namespace {

std::vector<Round> Counted(Arguments& in, float count) {
    // Checked before the list is made, so a huge count cannot claim memory. A count of 0 gives no
    // rounds.
    if (count < 0 || count > 5000) in.statement.Refuse("a repeat runs from 0 to 5000 times");
    const auto alias = in.Option("as");
    std::vector<Round> rounds(static_cast<std::size_t>(std::lround(count)));
    float i = 0;
    for (Round& round : rounds) {
        // `t` runs from 0 to 1 with both ends included: five rounds give 0, 0.25, 0.5, 0.75 and 1.
        // A single round has 0.
        round.variables = {{"i", Value::Number(i)},
                           {"n", Value::Number(count)},
                           {"t", Value::Number(count > 1 ? i / (count - 1) : 0)}};
        if (alias) round.variables.emplace_back(*alias, Value::Number(i));
        ++i;
    }
    return rounds;
}

std::vector<Round> ReadEach(Arguments& in) {
    const std::string& name = in.Next("variable's name");
    const Value list = in.Any(in.Next("list"));
    if (list.kind != Value::Kind::List) in.statement.Refuse("'each' needs a list in [ ]");
    std::vector<Round> rounds = Counted(in, static_cast<float>(list.items.size()));
    for (std::size_t i = 0; i < rounds.size(); ++i) rounds[i].variables.emplace_back(name, list.items[i]);
    return rounds;
}

std::vector<Round> ReadRow(Arguments& in) {
    std::vector<Round> rounds = Counted(in, in.Number(in.Next("count")));
    const Vec3 step = in.Vector(in.Next("step"));
    // Four centred rounds start at (1 - 4) / 2 = -1.5 steps and end at 1.5.
    float steps = in.Flag("centred") ? (1 - static_cast<float>(rounds.size())) / 2 : 0;
    for (Round& round : rounds) round.frame = Moved(step * steps++);
    return rounds;
}

std::vector<Round> ReadGrid(Arguments& in) {
    const Vec3 counts = glm::round(Vec3(in.Sizes(in.Next("counts"), 3)));
    const Vec3 step = in.Vector(in.Next("step"));
    const Vec3 first = in.Flag("centred") ? (1.f - counts) / 2.f : Vec3(0);
    std::vector<Round> rounds = Counted(in, counts.x * counts.y * counts.z);
    float i = 0;
    for (Round& round : rounds) {
        // x runs fastest. With counts 3, 2, 1, round 4 gives floor(4, 1.33, 0.67) = (4, 1, 0),
        // wrapped to cell (1, 1, 0). A count of 0 leaves no rounds, so nothing is divided by it.
        const Vec3 cell = glm::mod(glm::floor(i++ / Vec3(1, counts.x, counts.x * counts.y)), counts);
        round.frame = Moved((first + cell) * step);
        round.variables.insert(
            round.variables.end(),
            {{"ix", Value::Number(cell.x)}, {"iy", Value::Number(cell.y)}, {"iz", Value::Number(cell.z)}});
    }
    return rounds;
}

std::vector<Round> ReadAround(Arguments& in) {
    std::vector<Round> rounds = Counted(in, in.Number(in.Next("count")));
    const std::size_t axis = std::string_view("xyz").find(in.Option("axis").value_or("y"));
    if (axis > 2) in.statement.Refuse("an axis is x, y or z");
    const auto count = static_cast<float>(rounds.size());
    const auto arc = in.Option("arc");
    // A full circle leaves out the end, which would fall on the start: four rounds are 90 degrees
    // apart. An arc includes both ends and is centred: 90 degrees in four rounds go from -45 to 45
    // by 30.
    const float step = arc ? in.Number(*arc) / std::max(count - 1, 1.f) : 360 / std::max(count, 1.f);
    float steps = arc ? (1 - count) / 2 : 0;
    for (Round& round : rounds) {
        Vec3 degrees(0);
        degrees[static_cast<int>(axis)] = step * steps++;
        round.frame = Turned(degrees);
    }
    return rounds;
}

}  // namespace

// Must name the same words as ReadRepeat, where any word without a branch counts as a plain
// "repeat".
bool IsRepeatWord(std::string_view word) {
    return word == "repeat" || word == "each" || word == "row" || word == "grid" || word == "around";
}

std::vector<Round> ReadRepeat(std::string_view word, Arguments& arguments) {
    if (word == "each") return ReadEach(arguments);
    if (word == "row") return ReadRow(arguments);
    if (word == "grid") return ReadGrid(arguments);
    if (word == "around") return ReadAround(arguments);
    return Counted(arguments, arguments.Number(arguments.Next("count")));
}

}  // namespace mibbo::bake::shapes
