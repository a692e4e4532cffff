/*
 * Builds a small tree and finds a node by its slash-separated path, which includes the root; an
 * unknown path gives null.
 */
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "platform/Scene.h"

using namespace Platform;

TEST(NodeTree, FindsByPath) {
    Scene scene("s", 0, false);
    Node& root = scene.CreateRoot("Canvas");
    Node& main = root.CreateChild("Main");
    main.CreateChild("stick");
    EXPECT_EQ(scene.Find("Canvas/Main/stick")->Path(), "Canvas/Main/stick");
    EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
}
