/*
 * Deletes the object when its last count is given up.
 */
#include "platform/base/ref.h"

void RefCounted::release() const {
  if (--references_ == 0) delete this;
}
