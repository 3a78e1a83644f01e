# The shine speed button's pure parts: colour set, layout, state glyphs, face geometry.
add_executable(shinebutton_tests
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ButtonLooksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/CaptionPassesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/FrameLinesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/GlyphCaptionLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/GradientRampTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/StateGlyphEffectsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/TShineBtnColorsTest.cpp
)
target_link_libraries(shinebutton_tests PRIVATE zelvano_shinebutton_core zelvano_test_support GTest::gtest_main)
gtest_discover_tests(shinebutton_tests)

# The button itself on the control platform: model, interaction and groups,
# driven through the mouse router and messages, with a manual timer driver.
add_executable(shinebutton_button_tests
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ButtonGroupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ShineSpeedButtonInteractionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shinebutton/ShineSpeedButtonModelTest.cpp
)
target_link_libraries(shinebutton_button_tests PRIVATE zelvano_shinebutton zelvano_test_support GTest::gtest_main)
gtest_discover_tests(shinebutton_button_tests)
