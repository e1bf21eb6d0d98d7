// Construction of the scene, before anything else works.
#include <gtest/gtest.h>

#include "scene/cubes.h"

TEST(Scene, ConstructsEmpty) {
  CCubes scene;
  EXPECT_EQ(scene.m_n, 0);
}
