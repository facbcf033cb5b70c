/*
 * Converts records to JSON and back with templates that recurse along a record's Fields list. For
 * reading, Fields gets a callback that looks up the key and calls Read on the member; for writing,
 * one that stores the result of Write. Overloads handle optionals, vectors and keyed lists, and
 * the general template takes numbers, enums and nested records. A failure travels up as false, and
 * FromTree then drops the whole record.
 */
#pragma once

#include "records/Json.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vorn {

/// A JSON object whose keys are data. It keeps the order of the file.
template <class T>
struct KeyedList : std::vector<std::pair<QString, T>> {
    // Searches from the front: gives the first entry with the key, or end() if there is none.
    auto Find(const QString& key) { return std::ranges::find(*this, key, &std::pair<QString, T>::first); }
    auto Find(const QString& key) const { return std::ranges::find(*this, key, &std::pair<QString, T>::first); }
};

/// Reads and writes records. A record lists its fields once, in file order:
///
///     static void Fields(auto& self, auto&& field) { field("Index", self.Index); }
///
/// Keys match in any letter case. A field whose key is missing or null keeps its initial value.
class JsonHelper {
public:
    /// Nothing if the text is not JSON, is null, or has a value of the wrong kind.
    template <class T>
    static std::optional<T> FormJosn(QByteArrayView text)
    {
        const std::optional<Json> json = ParseJson(text);
        return json ? FromTree<T>(*json) : std::nullopt;
    }

    template <class T>
    static std::optional<T> FromTree(const Json& json)
    {
        T record{};
        return Read(json, record) ? std::optional(std::move(record)) : std::nullopt;
    }

    template <class T>
    static QByteArray ToJson(const T& record, JsonStyle style = JsonStyle::Indented)
    {
        return DumpJson(Write(record), style);
    }

private:
    static const Json& FindIgnoringCase(const Json& object, const char* name);
    static std::optional<qint64> ReadInteger(const Json& json);
    static bool Read(const Json& json, bool& value);
    static bool Read(const Json& json, float& value);
    static bool Read(const Json& json, QString& value);

    template <class T>
    static bool Read(const Json& json, T& value)
    {
        if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
            const std::optional<qint64> number = ReadInteger(json);
            // The value is stored before it is judged: 300 read into a std::uint8_t leaves 44
            // there, but in_range fails and so does the read. An enum is checked against the range
            // of int.
            value = static_cast<T>(static_cast<Number>(number.value_or(0)));
            return number && std::in_range<Number>(*number);
        } else {
            bool ok = json.is_object();
            // After the first failure ok stays false, and the remaining fields are not read.
            T::Fields(value, [&](const char* name, auto& field) {
                if (const Json& member = FindIgnoringCase(json, name); !member.is_null())
                    ok = ok && Read(member, field);
            });
            return ok;
        }
    }

    template <class T>
    static bool Read(const Json& json, std::optional<T>& value)
    {
        // A null field is skipped before it gets here, so an optional member keeps its initial
        // value.
        return Read(json, value.emplace());
    }

    template <class T>
    static bool Read(const Json& json, std::vector<T>& list)
    {
        // Elements from the file replace a record's initial ones instead of following them.
        list.clear();
        return json.is_array() &&
               std::ranges::all_of(json, [&](const Json& element) { return Read(element, list.emplace_back()); });
    }

    template <class T>
    static bool Read(const Json& json, KeyedList<T>& list)
    {
        if (!json.is_object())
            return false;
        for (const auto& item : json.items()) {
            // The entry is appended with a default value first and then filled in place, under the
            // key exactly as the file spells it.
            if (!Read(item.value(), list.emplace_back(QString::fromStdString(item.key()), T{}).second))
                return false;
        }
        return true;
    }

    template <class T>
    static Json Write(const T& value)
    {
        // Enums are scalars too and go out as numbers.
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, QString>) {
            return value;
        } else {
            Json object = Json::object();
            T::Fields(value, [&](const char* name, const auto& field) { object[name] = Write(field); });
            return object;
        }
    }

    template <class T>
    static Json Write(const std::optional<T>& value)
    {
        // Written as null, which reading treats like a missing key.
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list)
    {
        Json array = Json::array();
        for (const T& element : list)
            array.push_back(Write(element));
        return array;
    }

    template <class T>
    static Json Write(const KeyedList<T>& list)
    {
        Json object = Json::object();
        // If a key occurs twice in the list, the later value replaces the earlier one in the
        // output.
        for (const auto& [key, value] : list)
            object[key.toStdString()] = Write(value);
        return object;
    }
};

} // namespace vorn
