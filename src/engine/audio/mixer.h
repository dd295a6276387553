// Groups of sounds with a volume each. A group's volume acts on its own sources and on the groups
// below it. Content describes a mixer in a `MixerLayout` table; all who load that table share one
// `Mixer`, which lasts until shutdown.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/table.h"

namespace mibbo {

class MixerLayout final : public Table {
public:
    struct Group {
        static void Describe(Fields<Group>& fields);

        std::string name;
        std::string parent;  ///< An earlier group; empty at the top.
        std::string exposedAs;
        float volumeDb = 0;
    };

    static void Describe(Fields<MixerLayout>& fields);
    void Check() const override;

    std::vector<Group> groups;
};

class MixerGroup final : public Referable {
public:
    /// At this volume and below, a group is silent.
    static constexpr float kSilentDb = -80;

    MixerGroup(const MixerLayout::Group& layout, const MixerGroup* parent);

    const std::string& Name() const { return layout.name; }
    /// "Master/BGM"
    std::string Path() const;
    /// The factor of this group and all above it together.
    float Gain() const;

private:
    friend class Mixer;

    MixerLayout::Group layout;
    const MixerGroup* parent;
};

class Mixer final : public Referable {
public:
    /// Absent when there is no such table.
    static Ref<Mixer> Load(std::string_view reference);
    static Ref<Mixer> Of(const Asset<MixerLayout>& layout);

    /// Those whose path contains `pathPart`: "Master" gives that group and all below it.
    std::vector<Ref<MixerGroup>> FindGroups(std::string_view pathPart);
    Ref<MixerGroup> Group(std::string_view name);

    /// False when no volume is exposed under that name.
    bool SetVolumeDb(std::string_view exposedName, float volumeDb);
    std::optional<float> VolumeDb(std::string_view exposedName) const;

private:
    std::deque<MixerGroup> groups;
};

}  // namespace mibbo
