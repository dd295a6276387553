/*
 * Ties the fields of a costume piece, and of the list of all pieces, to their names in the data,
 * and rejects pieces whose numbers the slot tables could not hold.
 */
#include "characters/costume/costume_part.h"

namespace mibbo::characters {

MIBBO_REGISTER(CostumePartSO);
MIBBO_REGISTER(CostumeDatabaseSO);

void CostumePartSO::Describe(Fields<CostumePartSO>& fields) {
    fields("id", &CostumePartSO::id);
    fields("partType", &CostumePartSO::partType);
    fields("index", &CostumePartSO::index);
    fields("isDefaultSkin", &CostumePartSO::isDefaultSkin);
    fields("isDefaultCostume", &CostumePartSO::isDefaultCostume);
    fields("hoodCostume", &CostumePartSO::hoodCostume);
    fields("reward", &CostumePartSO::reward);
    fields("sort", &CostumePartSO::sort);
    // The member has another name than its key because "template" is a C++ keyword. Both forms are
    // required, as a figure may ask for either.
    fields("template", &CostumePartSO::pieceTemplate).Required();
    fields("farTemplate", &CostumePartSO::farTemplate).Required();
    fields("specialAnimation", &CostumePartSO::specialAnimation);
    fields("specialAnimationSounds", &CostumePartSO::specialAnimationSounds);
}

void CostumePartSO::Check() const {
    // The slot's number serves as an array index when a costume is chosen and built, so it has to
    // be a real slot. An id or index of 0 is allowed.
    if (!IsCostumeSlot(partType)) throw DataError("partType names no slot");
    if (id < 0 || index < 0) throw DataError("a negative id or index stands for an empty slot");
}

void CostumeDatabaseSO::Describe(Fields<CostumeDatabaseSO>& fields) {
    fields("parts", &CostumeDatabaseSO::parts);
}

}  // namespace mibbo::characters
