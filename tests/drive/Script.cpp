/*
 * Turns a script into a list of lines, each with a command bound to its arguments, and then runs
 * them in order on the driver. Reading needs no driver, so a mistake in the last line shows before
 * the first one acts. Both passes go through Line::Blame, which adds the line to a Failure, and
 * the first failure ends the script.
 */
#include "tests/drive/Script.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "tests/drive/Driver.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"

namespace drive {
namespace {

using Command = std::function<void(Driver&, std::ostream&)>;

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e9;

std::string_view Trimmed(std::string_view text) {
    // For text of nothing but blanks the first search finds no place, so the whole text is
    // removed; the second then gives npos + 1, which is 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// A "#" inside a word starts no comment.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '#' && (at == 0 || kBlanks.find(line[at - 1]) != std::string_view::npos)) {
            return Trimmed(line.substr(0, at));
        }
    }
    return Trimmed(line);
}

/// The words of a line, taken from the left.
class Words {
public:
    // Expects a trimmed line, since Next takes all up to the first blank. The words are cut from a
    // view, so the line must outlive this object.
    explicit Words(std::string_view line) : m_rest(line) {}

    bool Empty() const { return m_rest.empty(); }
    std::string Next() { return Take(m_rest.find_first_of(kBlanks)); }
    std::string Rest() { return Take(m_rest.size()); }

    double Number() {
        const std::string word = Next();
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, so "12px" is refused at the "p". The comparison also
        // turns away infinity and NaN, which from_chars accepts, and the limit keeps the later
        // casts to int in range.
        const bool sound = error == std::errc() && *end == '\0' && std::abs(number) <= kLargestNumber;
        if (!sound) throw Failure("not a number: " + word);
        return number;
    }

private:
    std::string Take(std::size_t length) {
        if (Empty()) throw Failure("an argument is missing");
        std::string taken(m_rest.substr(0, length));
        // Goes by the size of what was taken, because for the last word the length is npos.
        m_rest = Trimmed(m_rest.substr(taken.size()));
        return taken;
    }

    std::string_view m_rest;
};

engine::Key ReadKey(std::string name) {
    using enum engine::Key;
    static const std::map<std::string, engine::Key> kNamedKeys{
        {"SPACE", Space},         {"ENTER", Enter},   {"ESCAPE", Escape},
        {"BACKSPACE", Backspace}, {"DELETE", Delete}, {"LEFT", Left},
        {"RIGHT", Right},         {"HOME", Home},     {"END", End}};
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Letters and digits have their own upper-case character as key value, so "j" becomes
    // Key{'J'}.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name.front()))) return engine::Key{name.front()};
    const auto named = kNamedKeys.find(name);
    if (named == kNamedKeys.end()) throw Failure("unknown key: " + name);
    return named->second;
}

/// A call of the driver, kept for later.
template <class Method, class... Arguments>
Command Call(Method method, Arguments... arguments) {
    // Captures copies, because the command runs long after the words it was read from are gone.
    return [=](Driver& driver, std::ostream&) { (driver.*method)(arguments...); };
}

Command ReadKeyCommand(Words& words) {
    const engine::Key key = ReadKey(words.Next());
    const std::string way = words.Next();
    if (way != "down" && way != "up") throw Failure("a key goes down or up");
    return Call(way == "down" ? &Driver::KeyDown : &Driver::KeyUp, key);
}

Command ReadFingerCommand(void (Driver::*method)(engine::Vec2, int), Words& words) {
    // The braces matter: they fix the order of the two calls from left to right, so x is read
    // before y. "down 100 200 1" passes 1 as the last argument, and without it 0 is passed.
    const engine::Vec2 location{words.Number(), words.Number()};
    return Call(method, location, words.Empty() ? 0 : static_cast<int>(words.Number()));
}

Command ReadCommand(Words& words) {
    using std::chrono::milliseconds;
    const std::string verb = words.Next();
    if (verb == "scene") return Call(&Driver::Scene, words.Next());
    if (verb == "login") return [name = words.Rest()](Driver& driver, std::ostream&) { LogIn(driver, name); };
    if (verb == "tap") return Call(&Driver::Tap, words.Next());
    if (verb == "try") return Call(&Driver::Try, words.Next());
    if (verb == "see") return Call(&Driver::See, words.Rest());
    if (verb == "key") return ReadKeyCommand(words);
    if (verb == "down") return ReadFingerCommand(&Driver::Down, words);
    if (verb == "move") return ReadFingerCommand(&Driver::Move, words);
    if (verb == "up") return ReadFingerCommand(&Driver::Up, words);
    if (verb == "wait") return Call(&Driver::Wait, milliseconds(std::llround(words.Number())));
    // Given in seconds, unlike "wait": 2.5 becomes 2500 ms.
    if (verb == "limit") return Call(&Driver::Limit, milliseconds(std::llround(words.Number() * std::milli::den)));
    if (verb == "shot") return Call(&Driver::Shot, words.Rest());
    if (verb == "tree") return [](Driver&, std::ostream& out) { out << DescribeSight(); };
    if (verb != "type") throw Failure("unknown command");
    // Read in a statement of its own, since the order in which function arguments are evaluated is
    // not fixed.
    const std::string path = words.Next();
    return Call(&Driver::Type, path, words.Rest());
}

struct Line {
    int number = 0;
    std::string text;
    Command command = {};

    void Blame(const std::function<void()>& work) const {
        try {
            work();
        } catch (const Failure& failure) {
            std::ostringstream message;
            message << "line " << number << ": " << text << '\n' << failure.what();
            throw Failure(message.str());
        }
    }
};

std::vector<Line> ReadScript(std::string_view script) {
    std::vector<Line> lines;
    std::istringstream in{std::string(script)};
    std::string text;
    // Blank and comment lines are counted too, so that the number in a message matches the script.
    for (int number = 1; std::getline(in, text); ++number) {
        Line line{number, std::string(WithoutComment(text))};
        if (line.text.empty()) continue;
        line.Blame([&line] {
            Words words(line.text);
            line.command = ReadCommand(words);
            if (!words.Empty()) throw Failure("too many arguments");
        });
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

void RunScript(Driver& driver, std::string_view script, std::ostream& out) {
    for (const Line& line : ReadScript(script)) line.Blame([&] { line.command(driver, out); });
}

}  // namespace drive
