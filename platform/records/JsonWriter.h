#pragma once
// The writing side of JsonUtility: compact JSON into one growing string.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
public:
    void BeginObject() { _out.push_back('{'); }
    void EndObject() { _out.push_back('}'); }
    void BeginArray() { _out.push_back('['); }
    void EndArray() { _out.push_back(']'); }
    void Comma() { _out.push_back(','); }
    // A member name that needs no escaping (a C++ identifier), followed by the colon.
    void Name(std::string_view name);

    void Write(std::int64_t value);
    void Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }
    void Write(bool value) { _out.append(value ? "true" : "false"); }
    // Shortest text that reads back as the same number; NaN and infinities throw JsonError.
    void Write(float value);
    void Write(double value);
    // RFC 8259 escaping; everything that needs no escape (any UTF-8) is copied as it is.
    void Write(std::string_view value);
    void Write(const char* value) { Write(std::string_view(value)); }

    std::string Take() { return std::move(_out); }

private:
    std::string _out;
};

} // namespace engine
