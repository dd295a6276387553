#pragma once

namespace mibbo::shell {

/// Tells the grown-up, gently, that what the child has just won or chosen could not be stored, and so is not
/// shown as kept: the disk is full or cannot be written. The child plays on.
void SayNotKept();

}  // namespace mibbo::shell
