#pragma once
// The server's result codes and the texts shown for them (`error_code`). The table itself comes
// with the reply station's work; until then it is empty and every code shows its number.
#include <string>
#include <vector>

namespace core {

class error_code_cn {
public:
    struct Entry {
        int id;
        std::string desc;
    };

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    // The text of a result code, or nothing when the table does not have it.
    [[nodiscard]] const std::string* descFor(int id) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace core
