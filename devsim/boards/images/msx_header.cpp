// The MSX "AB" header at 0x0000, and the code its start address runs.
#include "devsim/mkrom/image_bytes.h"

#include <algorithm>

namespace devsim::mkrom {

namespace {

// Z80 code from ROM offset 0x10, where the header's start address points, up to the stamp.
void msxCode(Image &image, const ImageSpec &wanted) {
    std::vector<std::uint8_t> code;
    int n = 0;
    for (const std::uint16_t address : wanted.msxBankWrites) {
        for (int i = 0; i < kMsxWritesEach; ++i, ++n) {
            const auto low = std::uint8_t(address), high = std::uint8_t(address >> 8);
            code.insert(code.end(), {0x3E, std::uint8_t(n)}); // LD A,n
            if (n % 3 == 2)
                code.insert(code.end(), {0x21, low, high, 0x77}); // LD HL,nnnn / LD (HL),A
            else
                code.insert(code.end(), {0x32, low, high}); // LD (nnnn),A
        }
    }
    code.push_back(0xC9); // RET
    if (0x10 + code.size() > kStampOffset)
        throw std::invalid_argument("too many MSX bank writes for the code area");
    std::copy(code.begin(), code.end(), image.begin() + 0x10);
}

} // namespace

void msxHeader(Image &image, const ImageSpec &wanted) {
    std::fill(image.begin(), image.begin() + 16, 0);
    put(image, 0, "AB", 2, '\0');
    putLittleEndian(image, 2, wanted.msxPage + 0x10u, 2);
    msxCode(image, wanted);
}

} // namespace devsim::mkrom
