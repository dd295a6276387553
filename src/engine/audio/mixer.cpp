/*
 * Turns a table of named groups into live groups whose volumes can change during the game, and
 * works out a group's gain along its chain of parents. Mixer::Of builds the groups in table order
 * and relies on the rule kept by Check, that parents come first. Volume changes touch the mixer's
 * own copies, not the table.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/frame.h"

namespace mibbo {
namespace {

// The key shares ownership of its layout, so the address cannot pass to another layout while the
// entry lives. Map nodes do not move, so references to a mixer hold until the map is cleared.
std::map<std::shared_ptr<const MixerLayout>, Mixer> mixers;

const FrameHook kDropMixers{Phase::Shutdown, [] { mixers.clear(); }};

}  // namespace

void MixerLayout::Group::Describe(Fields<Group>& fields) {
    fields("name", &Group::name).Required();
    fields("parent", &Group::parent);
    fields("exposedAs", &Group::exposedAs);
    fields("volumeDb", &Group::volumeDb);
}

void MixerLayout::Describe(Fields<MixerLayout>& fields) {
    fields("groups", &MixerLayout::groups);
}

MIBBO_REGISTER(MixerLayout);

void MixerLayout::Check() const {
    // The empty name counts as listed from the start. That lets top groups through, and refuses a
    // group without a name as a duplicate.
    std::set<std::string> earlier{""};
    for (const Group& group : groups) {
        if (!earlier.contains(group.parent))
            throw DataError("the parent of mixer group '" + group.name + "' must be listed before it");
        if (!earlier.insert(group.name).second)
            throw DataError("two mixer groups are called '" + group.name + "'");
    }
}

MixerGroup::MixerGroup(const MixerLayout::Group& layout, const MixerGroup* parent)
    : layout(layout), parent(parent) {}

std::string MixerGroup::Path() const {
    return parent ? parent->Path() + "/" + Name() : Name();
}

float MixerGroup::Gain() const {
    // Written as a negation so that a volume that is not a number is silent too.
    if (!(layout.volumeDb > kSilentDb)) return 0;
    // Decibels add where factors multiply: -20 dB gives 0.1, and under a parent also at -20 dB it
    // gives 0.01.
    return std::pow(10.f, layout.volumeDb / 20) * (parent ? parent->Gain() : 1);
}

Ref<Mixer> Mixer::Load(std::string_view reference) {
    return Of(Assets::Load<MixerLayout>(reference));
}

Ref<Mixer> Mixer::Of(const Asset<MixerLayout>& layout) {
    if (!layout) return nullptr;
    const auto [entry, isNew] = mixers.try_emplace(layout.Shared());
    Mixer& mixer = entry->second;
    if (isNew) {
        // The parent is sought among the groups already added. Adding to the end of a deque leaves
        // its elements in place, so these parent pointers stay good; a vector could move them.
        for (const MixerLayout::Group& group : layout->groups)
            mixer.groups.emplace_back(group, mixer.Group(group.parent).Get());
    }
    return mixer;
}

std::vector<Ref<MixerGroup>> Mixer::FindGroups(std::string_view pathPart) {
    std::vector<Ref<MixerGroup>> found;
    for (MixerGroup& group : groups) {
        // A plain text search: "BG" finds "Master/BGM" as well.
        if (group.Path().find(pathPart) != std::string::npos) found.emplace_back(group);
    }
    return found;
}

Ref<MixerGroup> Mixer::Group(std::string_view name) {
    const auto found = std::ranges::find(groups, name, &MixerGroup::Name);
    return found == groups.end() ? nullptr : &*found;
}

bool Mixer::SetVolumeDb(std::string_view exposedName, float volumeDb) {
    // Groups may share an exposed name, and all of them are set; VolumeDb reads the first.
    for (MixerGroup& group : groups) {
        if (group.layout.exposedAs == exposedName) group.layout.volumeDb = volumeDb;
    }
    return VolumeDb(exposedName).has_value();
}

std::optional<float> Mixer::VolumeDb(std::string_view exposedName) const {
    for (const MixerGroup& group : groups) {
        if (group.layout.exposedAs == exposedName) return group.layout.volumeDb;
    }
    return std::nullopt;
}

}  // namespace mibbo
