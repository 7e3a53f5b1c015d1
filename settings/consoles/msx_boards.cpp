#include "msx_boards.h"

namespace pantograb::msx {

const Board *board(int value) {
    for (const Board &row : kBoards)
        if (row.value == value)
            return &row;
    return nullptr;
}

} // namespace pantograb::msx
