# Read by CTest after the discovered test lists (TEST_INCLUDE_FILES): gives the long
# discovered tests a COST about their seconds on a loaded machine, so that a parallel run
# starts them first instead of ending on them. Pairs of list, name pattern and cost.
set(qel_long_tests
  itest_app "^Faults/KeptReportBootTest\\." 40
  itest_app "^StandaloneBootTest\\.AKeptReport" 40
  itest_app "^StandaloneBootTest\\." 40
  itest_app "^StandaloneChain" 40
  itest_app "^TitleScreenshots" 40
  itest_api "^LocalServerFlow" 40
  itest_api "^KindAnswers" 40
  itest_api "^StoredResultReport" 40
)
set(qel_costed "")
while(qel_long_tests)
  list(POP_FRONT qel_long_tests qel_list qel_pattern qel_cost)
  foreach(qel_test IN LISTS ${qel_list}_TESTS)
    # The first pattern a test matches gives its cost.
    # (CTest reads this without policies, so no IN_LIST.)
    list(FIND qel_costed "${qel_test}" qel_at)
    if(qel_at EQUAL -1 AND qel_test MATCHES "${qel_pattern}")
      set_tests_properties("${qel_test}" PROPERTIES COST ${qel_cost})
      list(APPEND qel_costed "${qel_test}")
    endif()
  endforeach()
endwhile()
