// The resource-loading state.
#include "platform/ui/loading.h"

namespace ui {

namespace {
int depth = 0;
}

bool LoadingResource() { return depth > 0; }

LoadingScope::LoadingScope() { ++depth; }

LoadingScope::~LoadingScope() { --depth; }

} // namespace ui
