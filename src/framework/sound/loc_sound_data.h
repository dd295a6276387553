#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/table.h"
#include "framework/language/system_language.h"

namespace mibbo::framework {

/// One spoken line in every language that it has. In content it is the line's name, without a language.
struct SpokenLine {
    /// English for a language that the line lacks.
    Asset<Sound> In(SystemLanguage language) const;
    Asset<Sound> InContentLanguage() const;

    std::map<std::string, Asset<Sound>, std::less<>> clipsByCode;
};

/// Spoken lines, known by name or by index whatever the language. In content: `lines: [hello, goodbye]`.
class LocSoundData final : public Table {
public:
    static void Describe(Fields<LocSoundData>& fields);

    std::vector<Asset<Sound>> GetList(SystemLanguage language = SystemLanguage::English) const;
    /// In the content language. Empty when there is none, which is a fault.
    Asset<Sound> GetLocAudioClip(std::string_view clipName) const;
    /// In the content language. Throws std::out_of_range.
    Asset<Sound> GetLocAudioClip(int index) const { return lines.at(index).InContentLanguage(); }

    std::vector<SpokenLine> lines;
};

}  // namespace mibbo::framework

template <>
struct mibbo::Codec<mibbo::framework::SpokenLine> : codec::Plain<framework::SpokenLine> {
    static void Read(framework::SpokenLine& line, const Json& data, FieldReader& reader);
    static Json Write(const framework::SpokenLine& line);
};
