#include "gb_boards.h"

namespace pantograb::gb {

const Board *board_of_type(std::uint8_t type) {
    for (const Board &row : kBoards)
        if (row.names(type))
            return &row;
    return nullptr;
}

} // namespace pantograb::gb
