#pragma once
// The server's result codes and the texts shown for them (`error_code`), in the server's order.
// A code is looked up as the first entry with that id; 1004 and 1007 share their text.
//
//   if (const std::string* text = core::G().error_code->descFor(1005)) show(*text);
#include <string>
#include <vector>

namespace core {

class error_code_cn {
public:
    struct Entry {
        int id;
        std::string desc;
    };

    error_code_cn();

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    // The text of a result code, or nothing when the table does not have it.
    [[nodiscard]] const std::string* descFor(int id) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace core
