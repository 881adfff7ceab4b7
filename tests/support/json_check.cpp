/*
 * Checks a text against the JSON grammar by recursive descent, building no values. One position
 * moves forward through the text, and the first fault is kept and stops all further reading, so
 * the nested calls simply unwind.
 */
#include "support/json_check.h"

#include <cctype>

#include "engine/printable.h"

namespace testing_support {

namespace {

class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}

    // One value must use up the whole text apart from white space: "1 2" gives "text after the
    // value at byte 2".
    std::string fault() {
        value();
        space();
        if (fault_.empty() && at_ != t_.size()) fail("text after the value");
        return fault_;
    }

private:
    void fail(const char* what) {
        // Later failures, raised while the calls unwind, must not replace the first one, which
        // names the real place.
        if (fault_.empty()) fault_ = std::string(what) + " at byte " + std::to_string(at_);
    }
    bool more() const { return fault_.empty() && at_ < t_.size(); }
    // After a fault or at the end this yields a zero character, which matches nothing in the
    // grammar, so loops and take() stop without tests of their own.
    char peek() const { return more() ? t_[at_] : '\0'; }
    void space() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }
    bool take(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    bool word(std::string_view w) {
        if (t_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    void value() {
        space();
        const char c = peek();
        if (c == '{') {
            ++at_;
            space();
            if (take('}')) return;
            // After a comma another key is required, so {"a":1,} fails with "expected a key".
            // Arrays behave alike: in [1,] the next value() meets the bracket and fails.
            do {
                space();
                if (peek() != '"') return fail("expected a key");
                string();
                space();
                if (!take(':')) return fail("expected ':'");
                value();
                space();
            } while (take(','));
            if (!take('}')) fail("expected '}'");
        } else if (c == '[') {
            ++at_;
            space();
            if (take(']')) return;
            for (;;) {
                value();
                space();
                if (!take(',')) break;
            }
            if (!take(']')) fail("expected ']'");
        } else if (c == '"') {
            string();
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            number();
        } else if (!word("true") && !word("false") && !word("null")) {
            fail("expected a value");
        }
    }

    void string() {
        // The caller has already seen the opening quote, so it is skipped unchecked.
        ++at_;
        while (more() && peek() != '"') {
            unsigned cp = 0;
            const size_t n = engine::utf8CharAt(t_, at_, cp);
            if (n == 0) return fail("a byte that is not UTF-8");
            if (cp < 0x20) return fail("a raw control character");
            // Moves by whole characters, so a byte inside a longer UTF-8 sequence is never taken
            // for a quote or backslash.
            at_ += n;
            if (cp != '\\') continue;
            const char e = peek();
            ++at_;
            if (e == 'u') {
                // Exactly four hex digits must follow; the end of the text reads as a zero
                // character and fails too.
                for (int i = 0; i < 4; ++i, ++at_)
                    if (!std::isxdigit(static_cast<unsigned char>(peek()))) return fail("a bad \\u escape");
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return fail("a bad escape");
            }
        }
        if (!take('"')) fail("an unended string");
    }

    void number() {
        take('-');
        auto digits = [&] {
            const size_t from = at_;
            while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
            return at_ > from;
        };
        // A leading zero stands alone. In "01" the number ends after the 0, and the 1 is then
        // reported as text after the value.
        if (take('0')) {
        } else if (!digits()) {
            return fail("a bad number");
        }
        // A point needs at least one digit after it, so "1." fails while "1.5" goes on to the
        // exponent.
        if (take('.') && !digits()) return fail("a bad fraction");
        if (take('e') || take('E')) {
            // Takes at most one sign, so "1e+-2" fails for want of digits.
            if (!take('+')) take('-');
            if (!digits()) fail("a bad exponent");
        }
    }

    std::string_view t_;
    size_t at_ = 0;
    std::string fault_;
};

}  // namespace

std::string jsonFault(std::string_view text) { return Reader(text).fault(); }

}  // namespace testing_support
