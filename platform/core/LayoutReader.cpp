/*
 * Turns layout text into property values and child components of an existing root component. A
 * lexer feeds a parser that looks one token ahead and builds the complete object tree before a
 * component is touched, so a syntax error changes nothing. The reader then walks the tree, marking
 * each component as loading, naming it, assigning its values and creating its children. References
 * to other components wait until the whole tree has been created; once they are resolved, each
 * component gets its Loaded call.
 */
#include "core/LayoutReader.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <vector>

#include "core/Format.h"
#include "core/IntegerConsts.h"
#include "core/NumberText.h"
#include "core/Strings.h"
#include "core/TextCase.h"
#include "core/TypInfo.h"

namespace {

enum class TokenKind { Identifier, Number, String, Symbol, End };

struct Token {
    TokenKind Kind = TokenKind::End;
    std::string Text;
    int Line = 0;
};

[[noreturn]] void Fail(int line, const std::string& message) {
    throw ELayoutError(Format("Line %d: %s", line, message));
}

// Writes one code point as one to four bytes; the caller keeps it at or below 0x10FFFF. For
// example, 233 (0xE9) takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Lexer {
public:
    explicit Lexer(const std::string& text) : FText(text) {}

    Token Next() {
        SkipBlanks();
        Token t;
        t.Line = FLine;
        // A fresh token has kind End, so further calls at the end of the text keep returning End.
        if (FPos >= FText.size()) return t;
        const char c = FText[FPos];
        // The cast matters: the character functions are undefined for negative values, which bytes
        // from 0x80 up can be as plain char.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            t.Kind = TokenKind::Identifier;
            while (FPos < FText.size() && (std::isalnum(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '_'))
                t.Text += FText[FPos++];
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '$') {
            t.Kind = TokenKind::Number;
            t.Text += FText[FPos++];
            // Collects loosely and leaves judgement to the conversions: "12abc" is one Number
            // token that is refused later. A sign continues the number only right after 'e' or
            // 'E', so "1.5e-3" stays whole. Looking back one character is in range because the
            // first one is already consumed.
            while (FPos < FText.size() &&
                   (std::isalnum(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '.' ||
                    ((FText[FPos] == '-' || FText[FPos] == '+') && (FText[FPos - 1] == 'e' || FText[FPos - 1] == 'E'))))
                t.Text += FText[FPos++];
        } else if (c == '\'' || c == '#') {
            t.Kind = TokenKind::String;
            ReadString(t);
        } else {
            // Any other character becomes a symbol; the parser reports those it does not expect.
            t.Kind = TokenKind::Symbol;
            t.Text = std::string(1, c);
            ++FPos;
        }
        return t;
    }

private:
    void SkipBlanks() {
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            // A comment stops before its newline, so this branch counts that line too and error
            // messages keep the right number.
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (static_cast<unsigned char>(c) <= ' ') {
                ++FPos;
            } else if (c == '/' && FPos + 1 < FText.size() && FText[FPos + 1] == '/') {
                while (FPos < FText.size() && FText[FPos] != '\n') ++FPos;
            } else {
                break;
            }
        }
    }

    // Quoted pieces and character codes, written next to each other, make one text.
    void ReadString(Token& t) {
        // Pieces must touch, since no blanks are skipped between them. 'It''s'#33 gives It's!: the
        // doubled quote adds one quote, and code 33 adds the exclamation mark.
        while (FPos < FText.size()) {
            if (FText[FPos] == '\'') {
                ++FPos;
                for (;;) {
                    // A quoted piece must close on its own line; a line break inside the text is
                    // written as a character code.
                    if (FPos >= FText.size() || FText[FPos] == '\n') Fail(t.Line, "unterminated string");
                    if (FText[FPos] == '\'') {
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                            t.Text += '\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    t.Text += FText[FPos++];
                }
            } else if (FText[FPos] == '#') {
                ++FPos;
                uint32_t code = 0;
                size_t digits = 0;
                // Seven digits are enough for the largest code point, 1114111, and keep `code` far
                // from overflowing before the range check.
                while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])) && digits < 7) {
                    code = code * 10 + static_cast<uint32_t>(FText[FPos++] - '0');
                    ++digits;
                }
                if (digits == 0 || code > 0x10FFFF) Fail(t.Line, "invalid character code");
                AppendUtf8(t.Text, code);
            } else {
                break;
            }
        }
    }

    // Only a reference, so the text must outlive the lexer.
    const std::string& FText;
    size_t FPos = 0;
    int FLine = 1;
};

// A value as written in the layout, before it meets a property.
struct Value {
    // Text is filled for identifiers, numbers and strings, Items for sets and lists.
    enum class Kind { Identifier, Number, String, Set, List } Type = Kind::Identifier;
    std::string Text;
    std::vector<std::string> Items;
    int Line = 0;
};

// "Font.Color = ..." gives the path {"Font", "Color"}. The parser puts at least one name in it,
// which Apply relies on when it takes the last.
struct Assignment {
    std::vector<std::string> Path;
    Value Val;
};

struct ObjectNode {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<Assignment> Values;
    std::vector<std::unique_ptr<ObjectNode>> Children;
};

// Recursive descent over the lexer's tokens. FToken is the next token not yet consumed: each
// parsing method starts with it on its first token and leaves it just past its last, and the
// constructor's Advance sets this up.
class Parser {
public:
    explicit Parser(const std::string& text) : FLexer(text) { Advance(); }

    std::unique_ptr<ObjectNode> ParseLayout() {
        auto root = ParseObject();
        if (FToken.Kind != TokenKind::End) Fail(FToken.Line, "text after the end of the layout");
        return root;
    }

private:
    void Advance() { FToken = FLexer.Next(); }

    bool IsWord(const char* word) const { return FToken.Kind == TokenKind::Identifier && SameText(FToken.Text, word); }
    bool IsSymbol(char c) const { return FToken.Kind == TokenKind::Symbol && FToken.Text[0] == c; }

    std::string ExpectIdentifier(const char* what) {
        if (FToken.Kind != TokenKind::Identifier) Fail(FToken.Line, std::string("expected ") + what);
        std::string s = FToken.Text;
        Advance();
        return s;
    }

    void ExpectSymbol(char c) {
        if (!IsSymbol(c)) Fail(FToken.Line, std::string("expected '") + c + "'");
        Advance();
    }

    // Values and children go into separate lists, so the order between the two kinds is lost; the
    // reader applies an object's values before creating its children.
    std::unique_ptr<ObjectNode> ParseObject() {
        if (!IsWord("object")) Fail(FToken.Line, "expected 'object'");
        auto node = std::make_unique<ObjectNode>();
        node->Line = FToken.Line;
        Advance();
        node->Name = ExpectIdentifier("a component name");
        ExpectSymbol(':');
        node->ClassName = ExpectIdentifier("a class name");
        // `end` and `object` are tested before assignments, so neither word can begin an
        // assignment.
        while (!IsWord("end")) {
            if (FToken.Kind == TokenKind::End) Fail(FToken.Line, "missing 'end' of " + node->Name);
            if (IsWord("object"))
                node->Children.push_back(ParseObject());
            else
                node->Values.push_back(ParseAssignment());
        }
        Advance();
        return node;
    }

    Assignment ParseAssignment() {
        Assignment a;
        a.Path.push_back(ExpectIdentifier("a property name"));
        while (IsSymbol('.')) {
            Advance();
            a.Path.push_back(ExpectIdentifier("a property name"));
        }
        ExpectSymbol('=');
        a.Val = ParseValue();
        return a;
    }

    Value ParseValue() {
        Value v;
        v.Line = FToken.Line;
        switch (FToken.Kind) {
            case TokenKind::Identifier: v.Type = Value::Kind::Identifier; break;
            case TokenKind::Number: v.Type = Value::Kind::Number; break;
            case TokenKind::String: v.Type = Value::Kind::String; break;
            case TokenKind::Symbol:
                if (IsSymbol('[')) return ParseSet(v);
                if (IsSymbol('(')) return ParseList(v);
                // Fail does not return, so control cannot fall into the next case.
                Fail(FToken.Line, "expected a value");
            case TokenKind::End: Fail(FToken.Line, "expected a value");
        }
        v.Text = FToken.Text;
        Advance();
        return v;
    }

    // `v` arrives with its line already set to that of the opening bracket. An empty [] is
    // accepted, and so is a comma just before the closing bracket.
    Value ParseSet(Value v) {
        v.Type = Value::Kind::Set;
        Advance();
        while (!IsSymbol(']')) {
            v.Items.push_back(ExpectIdentifier("a set member"));
            if (IsSymbol(','))
                Advance();
            else if (!IsSymbol(']'))
                Fail(FToken.Line, "expected ',' or ']'");
        }
        Advance();
        return v;
    }

    // Items stand next to each other without commas. Blanks separate them: 'a' 'b' gives two
    // items, while 'a'#13 is one string token and so one item.
    Value ParseList(Value v) {
        v.Type = Value::Kind::List;
        Advance();
        while (!IsSymbol(')')) {
            if (FToken.Kind != TokenKind::String) Fail(FToken.Line, "expected a string or ')'");
            v.Items.push_back(FToken.Text);
            Advance();
        }
        Advance();
        return v;
    }

    Lexer FLexer;
    Token FToken;
};

// The type supplies both the identifiers that may stand for a value and the range it must lie in;
// a value given by identifier is range checked too.
int32_t IntegerOf(const Value& v, PTypeInfo type) {
    int32_t result = 0;
    if (v.Type == Value::Kind::Number) {
        if (!TryStrToInt(v.Text, result)) Fail(v.Line, "'" + v.Text + "' is not an integer");
    } else if (v.Type == Value::Kind::Identifier) {
        TIdentToInt convert = FindIdentToInt(type);
        if (convert == nullptr || !convert(v.Text, result))
            Fail(v.Line, "'" + v.Text + "' is not a value of " + type->Name);
    } else {
        Fail(v.Line, "expected an integer");
    }
    // A range of 0..-1 is a full unsigned 32-bit range seen through signed fields. No signed value
    // is both at least 0 and at most -1, so the check has to be skipped for it.
    const bool unsignedLong = type->MinValue == 0 && type->MaxValue == -1;
    if (!unsignedLong && (result < type->MinValue || result > type->MaxValue))
        Fail(v.Line, Format("%d is outside %d..%d", result, type->MinValue, type->MaxValue));
    return result;
}

// One character means one byte here. #200 becomes two UTF-8 bytes and is refused, whereas the
// plain number 200 goes through the range check of the Char type.
int32_t CharOf(const Value& v) {
    if (v.Type == Value::Kind::String && v.Text.size() == 1) return static_cast<unsigned char>(v.Text[0]);
    if (v.Type == Value::Kind::Number) return IntegerOf(v, TypeInfo_Char());
    Fail(v.Line, "expected one character");
}

int32_t EnumOf(const Value& v, PTypeInfo type) {
    const int value = v.Type == Value::Kind::Identifier ? GetEnumValue(type, v.Text) : -1;
    // This also refuses a name that exists but lies outside the range of a subrange type.
    if (value < type->MinValue || value > type->MaxValue)
        Fail(v.Line, "'" + v.Text + "' is not a value of " + type->Name);
    return value;
}

int32_t SetOf(const Value& v, PTypeInfo type) {
    if (v.Type != Value::Kind::Set) Fail(v.Line, "expected a set");
    uint32_t bits = 0;
    for (const std::string& member : v.Items) {
        // Wrapped as an identifier value so that EnumOf can check it and report the set's line.
        Value m{Value::Kind::Identifier, member, {}, v.Line};
        const int32_t e = EnumOf(m, type->CompType);
        // The bits live in 32-bit storage, and a shift by 32 or more would be undefined.
        if (e > 31) Fail(v.Line, "'" + member + "' does not fit a set");
        // Members with values 0 and 3 give 1 | 8 = 9; a repeated member changes nothing.
        bits |= uint32_t{1} << e;
    }
    return static_cast<int32_t>(bits);
}

long double FloatOf(const Value& v) {
    if (v.Type != Value::Kind::Number) Fail(v.Line, "expected a number");
    long double result = 0;
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over. Number
    // tokens have at least one character, so Text[0] exists.
    const char* first = v.Text.data() + (v.Text[0] == '+' ? 1 : 0);
    const char* last = v.Text.data() + v.Text.size();
    auto [end, error] = std::from_chars(first, last, result);
    // Requiring the conversion to reach the end refuses trailing characters, as in "1.5x".
    if (error != std::errc() || end != last) Fail(v.Line, "'" + v.Text + "' is not a number");
    return result;
}

}  // namespace

class TLayoutReader {
public:
    explicit TLayoutReader(TComponent* root) : FRoot(root) {}

    void Read(const ObjectNode& node) {
        if (!SameText(node.ClassName, FRoot->ClassName()))
            Fail(node.Line, "the layout is for " + node.ClassName + ", not " + FRoot->ClassName());
        // The root is marked as loading before its name or any value is set, so setters can
        // already see the state.
        Begin(FRoot);
        FRoot->SetName(node.Name);
        ReadBody(FRoot, node);
        // Runs after the whole tree is built, so a value may name a component that appears later
        // in the text.
        for (const Fixup& f : FFixups) ApplyFixup(f);
        // Goes in the order of Begin: the root first, then each parent before its children.
        for (TComponent* c : FLoading) c->Loaded();
    }

private:
    // Instance is the object that holds the property, which may be a nested one rather than a
    // component, and it must stay alive until ApplyFixup. Val is a copy that keeps the name and
    // line for the lookup and its errors.
    struct Fixup {
        TObject* Instance;
        PPropInfo Prop;
        Value Val;
    };

    void Begin(TComponent* c) {
        c->FState.Include(csLoading);
        FLoading.push_back(c);
    }

    void ReadBody(TComponent* component, const ObjectNode& node) {
        for (const Assignment& a : node.Values) {
            try {
                Apply(component, a);
            } catch (const ELayoutError&) {
                // These errors already carry a line number and pass unchanged; other exceptions,
                // such as those from property setters, get the line of the value below.
                throw;
            } catch (const Exception& e) {
                Fail(a.Val.Line, e.Message);
            }
        }
        for (const auto& child : node.Children) ReadChild(component, *child);
    }

    // Creates one child, names it, links it to the root's field and its parent, then reads its
    // body, which recurses into its own children.
    void ReadChild(TComponent* parent, const ObjectNode& node) {
        const TClass* cls = FindClass(node.ClassName);
        if (cls == nullptr || !cls->InheritsFrom(&TComponent::StaticClass()) || !cls->HasFactory())
            Fail(node.Line, "class " + node.ClassName + " not found");
        // The root is passed at every depth, not the direct parent; ApplyFixup later looks
        // components up through the root. The InheritsFrom test above is what makes this cast
        // valid.
        auto* component = static_cast<TComponent*>(cls->Create(FRoot));
        Begin(component);
        try {
            component->SetName(node.Name);
        } catch (const Exception& e) {
            Fail(node.Line, e.Message);
        }
        // If the root's class has a field of this name, it is pointed at the new component;
        // without one, the component is simply not linked.
        if (const TFieldEntry* field = FRoot->ClassType()->FindField(node.Name))
            if (!field->Assign(FRoot, component))
                Fail(node.Line, node.Name + " is not of the class of " + FRoot->ClassName() + "." + field->Name);
        // Done before the body is read, so the component's values are assigned with its parent
        // already set.
        component->SetParentComponent(parent);
        ReadBody(component, node);
    }

    void Apply(TObject* instance, const Assignment& a) {
        const int line = a.Val.Line;
        // Walks all names but the last, replacing `instance` by the object each one holds. For
        // "Font.Color" it steps into the Font object, and Color is then looked up there.
        for (size_t i = 0; i + 1 < a.Path.size(); ++i) {
            PPropInfo p = GetPropInfo(instance, a.Path[i]);
            if (p == nullptr || p->PropType->Kind != tkClass)
                Fail(line, instance->ClassName() + " has no object property " + a.Path[i]);
            instance = GetObjectProp(instance, p);
            if (instance == nullptr) Fail(line, a.Path[i] + " is empty");
        }
        const std::string& name = a.Path.back();
        PPropInfo prop = GetPropInfo(instance, name);
        if (prop == nullptr) {
            // A name without a property is offered to the object itself, but only with a string
            // value; it is an error unless the object takes it.
            auto* persistent = dynamic_cast<TPersistent*>(instance);
            const bool taken = persistent != nullptr && (a.Val.Type == Value::Kind::String) &&
                               persistent->ReadLayoutValue(name, a.Val.Text);
            if (!taken) Fail(line, instance->ClassName() + " has no property " + name);
            return;
        }
        SetValue(instance, prop, a.Val);
    }

    void SetValue(TObject* instance, PPropInfo prop, const Value& v) {
        PTypeInfo type = prop->PropType;
        // A list fills the strings object the property already holds instead of replacing it. This
        // must come before the write check, so that a property without a setter can still be
        // filled.
        if (type->Kind == tkClass && v.Type == Value::Kind::List) {
            auto* strings = dynamic_cast<TStrings*>(GetObjectProp(instance, prop));
            if (strings == nullptr) Fail(v.Line, prop->Name + " is not a list of strings");
            strings->Clear();
            for (const std::string& item : v.Items) strings->Add(item);
            return;
        }
        if (!prop->HasWrite()) Fail(v.Line, prop->Name + " is read-only");
        switch (type->Kind) {
            case tkInteger: SetOrdProp(instance, prop, IntegerOf(v, type)); break;
            case tkChar: SetOrdProp(instance, prop, CharOf(v)); break;
            case tkEnumeration: SetOrdProp(instance, prop, EnumOf(v, type)); break;
            case tkSet: SetOrdProp(instance, prop, SetOf(v, type)); break;
            case tkFloat: SetFloatProp(instance, prop, FloatOf(v)); break;
            case tkString:
            case tkLString:
            case tkWString:
                if (v.Type != Value::Kind::String) Fail(v.Line, "expected a string");
                SetStrProp(instance, prop, v.Text);
                break;
            case tkMethod: SetMethod(instance, prop, v); break;
            case tkClass:
                if (v.Type != Value::Kind::Identifier) Fail(v.Line, "expected a component name");
                // The named component may not have been created yet, so the assignment is put off
                // until the tree is complete.
                FFixups.push_back({instance, prop, v});
                break;
            default: Fail(v.Line, prop->Name + " cannot be set from a layout");
        }
    }

    // Handlers are looked up in the root's class even when the event belongs to a child, and are
    // bound to the root.
    void SetMethod(TObject* instance, PPropInfo prop, const Value& v) {
        if (v.Type != Value::Kind::Identifier) Fail(v.Line, "expected a method name");
        const TMethodEntry* method = FRoot->ClassType()->FindMethod(v.Text);
        if (method == nullptr) Fail(v.Line, FRoot->ClassName() + " has no method " + v.Text);
        // An event calls Code through a function pointer cast to its own argument types, so a
        // handler with another signature would be called with the wrong arguments.
        if (method->Signature != prop->PropType->MethodSignature)
            Fail(v.Line, v.Text + " does not fit " + prop->PropType->Name);
        // Data has to be a TObject pointer, because the call thunk casts it back to TObject before
        // going to the handler's class.
        SetMethodProp(instance, prop, TMethod{method->Code, static_cast<TObject*>(FRoot)});
    }

    void ApplyFixup(const Fixup& f) {
        // The root can be referred to by its own name as well, so that is compared before the
        // search.
        TComponent* target = SameText(f.Val.Text, FRoot->GetName()) ? FRoot : FRoot->FindComponent(f.Val.Text);
        if (target == nullptr) Fail(f.Val.Line, "component " + f.Val.Text + " not found");
        try {
            SetObjectProp(f.Instance, f.Prop, target);
        } catch (const Exception& e) {
            Fail(f.Val.Line, e.Message);
        }
    }

    TComponent* FRoot;
    std::vector<TComponent*> FLoading;
    std::vector<Fixup> FFixups;
};

// The tree stays alive until Read returns, as the reader goes through its nodes by reference.
void ReadLayout(TComponent* root, const std::string& text) {
    Parser parser(text);
    std::unique_ptr<ObjectNode> tree = parser.ParseLayout();
    TLayoutReader(root).Read(*tree);
}
