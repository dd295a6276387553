/*
 * Binds the toys' members to the names that data files use, and registers both types so that they
 * can be found. A member left out of Describe has no name here.
 */
#include "tools/bake/toys.h"

namespace mibbo::bake {

void TestToy::Describe(Fields<TestToy>& fields) {
    fields("size", &TestToy::size);
    fields("paint", &TestToy::paint);
    fields("picture", &TestToy::picture);
    fields("spawns", &TestToy::spawns);
    fields("partner", &TestToy::partner);
    fields("onTap", &TestToy::onTap);
    // Exposes a method by name, where the entries above expose values.
    fields.Call("Squeak", &TestToy::Squeak);
}
MIBBO_REGISTER(TestToy);

void TestToyBox::Describe(Fields<TestToyBox>& fields) {
    fields("pictures", &TestToyBox::pictures);
    fields("counts", &TestToyBox::counts);
    fields("toy", &TestToyBox::toy);
    fields("sceneName", &TestToyBox::sceneName);
}
MIBBO_REGISTER(TestToyBox);

}  // namespace mibbo::bake
