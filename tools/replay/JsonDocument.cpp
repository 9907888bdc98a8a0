#include "tools/replay/JsonDocument.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "tools/replay/MessageText.h"

namespace belvo::replay {
namespace {

// The parser reads its input one character at a time through this iterator, which leaves
// `*cursor` just behind the last character read; so every parse event knows where it is.
struct TrackingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    const char** cursor;

    reference operator*() const { return *at; }
    TrackingIterator& operator++() {
        *cursor = ++at;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at == other.at; }
};

// Lines and columns count from 1; a column counts characters from the line's start.
struct TextPlace {
    std::size_t line;
    std::size_t column;
};

// Where each line of a text starts, found once, so that placing an offset costs a binary search
// rather than a scan from the text's start.
class LineStarts {
public:
    explicit LineStarts(std::string_view text) : size_(text.size()) {
        starts_.push_back(0);
        for (std::size_t at = text.find('\n'); at != std::string_view::npos;
             at = text.find('\n', at + 1))
            starts_.push_back(at + 1);
    }

    TextPlace PlaceOf(std::size_t offset) const {
        offset = std::min(offset, size_);
        // The last line start at or before the offset.
        const auto line = std::upper_bound(starts_.begin(), starts_.end(), offset) - 1;
        return {static_cast<std::size_t>(line - starts_.begin()) + 1, offset - *line + 1};
    }

private:
    std::size_t size_;
    std::vector<std::size_t> starts_;
};

// Builds the document through the library's own DOM builder and records, for every value, the
// line on which it begins under its JSON pointer.
class LocatingHandler {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    LocatingHandler(Json& root, std::string_view text, const char* const& cursor,
                    std::map<std::string, std::size_t, std::less<>>& lines)
        : dom_(root, false), text_(text), starts_(text), cursor_(cursor), lines_(lines) {}

    bool null() { return Located() && dom_.null(); }
    bool boolean(bool value) { return Located() && dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) {
        return Located() && dom_.number_integer(value);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Located() && dom_.number_unsigned(value);
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Located() && dom_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return Located() && dom_.string(value); }
    bool binary(Json::binary_t& value) { return Located() && dom_.binary(value); }
    bool start_object(std::size_t size) { return Entered(false) && dom_.start_object(size); }
    // The library keeps the last of two equal keys without a word; a scenario that sets a
    // property twice in one object is more likely a slip than a wish.
    bool key(Json::string_t& name) {
        Frame& frame = frames_.back();
        if (!frame.keys.insert(name).second)
            return Refused(LastRead(), "key " + Quoted(name) + " is given twice in one object");
        frame.key = name;
        return dom_.key(name);
    }
    bool end_object() {
        Left();
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Entered(true) && dom_.start_array(size); }
    bool end_array() {
        Left();
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& problem) {
        // The library's message starts with its exception's id and, for a syntax error, a
        // place of its own; ours counts columns from 1 and puts a line feed on the line it ends.
        std::string what = problem.what();
        if (std::size_t id = what.find("] "); id != std::string::npos) what.erase(0, id + 2);
        if (what.starts_with("parse error"))
            if (std::size_t colon = what.find(": "); colon != std::string::npos)
                what.erase(0, colon + 2);
        return Refused(position == 0 ? 0 : position - 1, what);
    }

    const std::string& Error() const { return error_; }

private:
    // Every later stage walks the document recursively; a scenario needs a few levels only.
    static constexpr std::size_t kMaxDepth = 64;

    struct Frame {
        bool array = false;
        std::size_t next = 0;           // arrays: the index the next element takes
        std::string key;                // objects: the key just read
        std::set<std::string> keys;     // objects: every key read so far
        std::size_t pointerLength = 0;  // of the enclosing container's pointer
    };

    // The offset of the last character read. A value is announced once its last character
    // has been read (a number's terminator at most one further), so this lies on its line.
    std::size_t LastRead() const {
        auto offset = static_cast<std::size_t>(cursor_ - text_.data());
        return offset == 0 ? 0 : offset - 1;
    }

    bool Refused(std::size_t offset, const std::string& what) {
        const TextPlace place = starts_.PlaceOf(offset);
        error_ = "line " + std::to_string(place.line) + ", column " + std::to_string(place.column) +
                 ": " + what;
        return false;
    }

    // Called as a value begins: pointer_ becomes the value's pointer.
    bool Located() {
        if (!frames_.empty()) {
            Frame& frame = frames_.back();
            pointer_.resize(frame.pointerLength);
            pointer_ = frame.array ? ChildPointer(pointer_, frame.next++)
                                   : ChildPointer(pointer_, frame.key);
        }
        lines_[pointer_] = starts_.PlaceOf(LastRead()).line;
        return true;
    }

    bool Entered(bool array) {
        Located();
        if (frames_.size() == kMaxDepth)
            return Refused(LastRead(),
                           "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        Frame& frame = frames_.emplace_back();
        frame.array = array;
        frame.pointerLength = pointer_.size();
        return true;
    }

    void Left() {
        frames_.pop_back();
        pointer_.resize(frames_.empty() ? 0 : frames_.back().pointerLength);
    }

    Dom dom_;
    std::string_view text_;
    LineStarts starts_;
    const char* const& cursor_;
    std::map<std::string, std::size_t, std::less<>>& lines_;
    std::vector<Frame> frames_;
    std::string pointer_;
    std::string error_;
};

}  // namespace

JsonDocument::JsonDocument(std::string_view text) {
    const char* cursor = text.data();
    LocatingHandler handler(root_, text, cursor, lines_);
    TrackingIterator first{text.data(), &cursor};
    TrackingIterator last{text.data() + text.size(), &cursor};
    if (!Json::sax_parse(first, last, &handler)) error_ = handler.Error();
}

std::size_t JsonDocument::LineOf(std::string_view pointer) const {
    for (;;) {
        if (auto found = lines_.find(pointer); found != lines_.end()) return found->second;
        std::size_t slash = pointer.rfind('/');
        if (slash == std::string_view::npos) return 1;
        pointer = pointer.substr(0, slash);
    }
}

std::string ChildPointer(const std::string& pointer, std::string_view key) {
    std::string child = pointer + "/";
    for (char c : key) {
        if (c == '~')
            child += "~0";
        else if (c == '/')
            child += "~1";
        else
            child += c;
    }
    return child;
}

std::string ChildPointer(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

}  // namespace belvo::replay
