# Tests as CTest lists them: the time limit check finds the two without one.
add_test(limited true)
set_tests_properties(limited PROPERTIES TIMEOUT 5)
add_test(unlimited true)
add_test(zero true)
set_tests_properties(zero PROPERTIES TIMEOUT 0)
