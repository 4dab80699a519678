#pragma once
// Checks a live copy of a component against its source, Ref by Ref of its field list: a Ref that
// pointed into the copied tree points at the matching object of the copy's tree (same place among
// the children, same component slot), any other Ref is unchanged.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/scene/SceneObject.h"

namespace eng {

// source_root was copied to copy_root; source lives under source_root and copy is its copy. The
// number of Refs that pointed into the tree goes to into_tree when given.
testing::AssertionResult ListedRefsFollowCopy(const SceneObject& source_root, const SceneObject& copy_root,
                                              Component& source, Component& copy,
                                              std::size_t* into_tree = nullptr);

}  // namespace eng
