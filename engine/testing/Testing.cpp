namespace eng::testing_support {}
