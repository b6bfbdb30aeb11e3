// A validator for a maze: a line "h w", then h lines of exactly w characters '.' or '#', the two corners
// top left and bottom right free. Run: validator_grid < test.txt
#include <string>

#include "dazezir.h"

int main() {
    registerValidation();

    const int h = inf.readInt(2, 1000, "h");
    inf.readSpace();
    const int w = inf.readInt(2, 1000, "w");
    inf.readEoln();

    const pattern row(format("[.#]{%d}", w));
    for (int i = 0; i < h; i++) {
        const std::string cells = inf.readLine(row, "row");
        if (i == 0)
            inf.ensuref(cells[0] == '.', "the top left corner must be free");
        if (i == h - 1)
            inf.ensuref(cells[w - 1] == '.', "the bottom right corner must be free");
    }
    inf.readEof();
}
