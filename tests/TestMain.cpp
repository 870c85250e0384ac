/*
 * Runs the tests with a single `Application` that outlives them all.
 */
#include "platform/Application.h"

#include <gmock/gmock.h>

int main(int count, char** arguments) {
    testing::InitGoogleMock(&count, arguments);
    const kestrova::Application application{true};
    return RUN_ALL_TESTS();
}
