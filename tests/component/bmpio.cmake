# Reading BMP files; ImageMagick's convert makes most of them, some are built by hand.
add_executable(bmpio_tests ${CMAKE_CURRENT_LIST_DIR}/bmpio/BmpReadTest.cpp)
target_link_libraries(bmpio_tests PRIVATE zelvano_graphics GTest::gtest_main)
gtest_discover_tests(bmpio_tests DISCOVERY_MODE PRE_TEST)

# The refused files once more under valgrind: nothing is read that the file
# did not give. Valgrind cannot run a program built with the sanitizers.
find_program(VALGRIND valgrind)
if(VALGRIND AND NOT ZELVANO_SANITIZE)
  add_test(NAME BmpReaderRefusesBadFilesWithoutUninitialisedReads
           COMMAND ${VALGRIND} --error-exitcode=1 --quiet $<TARGET_FILE:bmpio_tests>
                   --gtest_filter=BmpReader/BadData.*:BmpReader.Rle*)
endif()
