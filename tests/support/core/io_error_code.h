#pragma once

#include "core/shared/io_error.h"

// Runs the call and gives the code of the IoError it raised, or 0.
template<typename Call>
int ioErrorCode(Call &&call)
{
    try {
        call();
    } catch (const IoError &error) {
        return error.code();
    }
    return 0;
}
