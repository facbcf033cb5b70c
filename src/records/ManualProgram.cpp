/*
 * Reads a program of poses and pictures from JSON without building a tree, and writes it by
 * putting the text together directly. Both FromJson overloads end in Read, which runs the
 * library's event parser on a Reader; for a file, DeviceBuffer supplies the text in pieces. Reader
 * keeps a stack of open containers and what may come next in each, and its callbacks accept or
 * refuse a value by that. One refusal ends the parse and no program is returned, while unknown
 * keys are passed over with all they contain.
 */
#include "records/ManualProgram.h"

#include "records/Json.h"

#include <charconv>
#include <iterator>
#include <streambuf>

namespace vorn {
namespace {

/// A value is a robot's byte less that of its reference pose.
constexpr int MaxJointOffset = 255;

class Reader : public nlohmann::json_sax<Json> {
public:
    explicit Reader(ManulDataInfo::Pictures pictures) : m_pictures(pictures) {}

    // Moves the program out, so it is for one call after a successful parse.
    ManulDataInfo Take() { return std::move(m_program); }

    // A null may stand for the sound or a picture, but not for the poses or a pose's joint values.
    bool null() override { return IsIgnored() || Expected() == Value::SoundKey || Expected() == Value::Picture; }
    bool boolean(bool) override { return IsIgnored(); }
    // A joint value written as 5.0 arrives here and is refused; only whole numbers reach Number.
    bool number_float(number_float_t, const string_t&) override { return IsIgnored(); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }
    bool number_unsigned(number_unsigned_t value) override { return Number(value); }
    bool number_integer(number_integer_t value) override { return Number(value); }

    bool string(string_t& value) override
    {
        if (Expected() != Value::SoundKey)
            return IsIgnored();
        m_program.BgAudioKey = QString::fromStdString(value);
        return true;
    }

    bool start_object(std::size_t) override
    {
        const Value object = Expected();
        if (object == Value::Pose) {
            // Appended before its members arrive, because the later callbacks write to back().
            m_program.ManualSaveInfo.emplace_back();
            m_jointCount = 0;
        }
        // What comes next is unknown until key sets it. In an ignored object it stays Ignored, so
        // everything nested in it is ignored as well.
        m_open.push_back({object, Value::Ignored});
        return object == Value::Program || object == Value::Pose || object == Value::Ignored;
    }

    bool key(string_t& name) override
    {
        // Names have to match exactly here, including their case, unlike in JsonHelper.
        auto& [object, member] = m_open.back();
        if (object == Value::Program)
            member = name == "BgAudioKey" ? Value::SoundKey : name == "ManualSaveInfo" ? Value::Poses : Value::Ignored;
        else if (object == Value::Pose)
            member = name == "JointData" ? Value::Joints : name == "PicData" ? Value::Picture : Value::Ignored;
        return true;
    }

    bool start_array(std::size_t) override
    {
        const Value array = Expected();
        const Value element = array == Value::Poses     ? Value::Pose
                              : array == Value::Joints  ? Value::Joint
                              : array == Value::Picture ? Value::PictureByte
                                                        : Value::Ignored;
        // A second JointData in the same pose starts over instead of continuing the first.
        if (array == Value::Joints) {
            m_program.ManualSaveInfo.back().JointData = {};
            m_jointCount = 0;
        }
        m_open.push_back({array, element});
        // An array in place of, say, the sound key has Ignored elements without being ignored
        // itself, and is refused.
        return element != Value::Ignored || array == Value::Ignored;
    }

    bool end_object() override
    {
        // A pose without values would shift every later record of the robot's file.
        const bool isEmptyPose = m_open.back().first == Value::Pose && m_jointCount == 0;
        return Close() && !isEmptyPose;
    }
    bool end_array() override { return Close(); }

private:
    enum class Value { Program, SoundKey, Poses, Pose, Joints, Joint, Picture, PictureByte, Ignored };

    // With nothing open, the next value is the outermost one, which has to be the program's
    // object.
    Value Expected() const { return m_open.empty() ? Value::Program : m_open.back().second; }
    bool IsIgnored() const { return Expected() == Value::Ignored; }

    bool Close()
    {
        m_open.pop_back();
        return true;
    }

    bool Number(auto value)
    {
        // Bytes are checked even if pictures are not kept, so a file is accepted or refused alike
        // in both modes.
        if (Expected() == Value::PictureByte) {
            if (m_pictures == ManulDataInfo::Pictures::Keep)
                m_program.ManualSaveInfo.back().PicData.append(static_cast<char>(value));
            return std::in_range<std::uint8_t>(value);
        }
        if (Expected() == Value::Joint) {
            // The value may be signed or unsigned. A plain comparison could turn -255 into a huge
            // unsigned number; these compare by value.
            if (std::cmp_less(value, -MaxJointOffset) || std::cmp_greater(value, MaxJointOffset))
                return false;
            Pose& joints = m_program.ManualSaveInfo.back().JointData;
            // Values past the 48th are checked and counted but not stored. If there are fewer, the
            // remaining slots stay 0.
            if (m_jointCount < joints.size())
                joints[m_jointCount] = static_cast<int>(value);
            ++m_jointCount;
            return true;
        }
        return IsIgnored();
    }

    ManulDataInfo::Pictures m_pictures;
    ManulDataInfo m_program;
    std::size_t m_jointCount = 0;                // in the pose being read
    std::vector<std::pair<Value, Value>> m_open; // each open container, and what comes next in it
};

/// Hands a file to the parser piece by piece. A failed read looks like its end, which the parser refuses.
class DeviceBuffer : public std::streambuf {
public:
    explicit DeviceBuffer(QIODevice& device) : m_device(device) {}

protected:
    int_type underflow() override
    {
        // Kept in a member because the stream's read pointers point into it until the next call.
        m_piece = m_device.read(16 * 1024);
        setg(m_piece.data(), m_piece.data(), m_piece.data() + m_piece.size());
        // to_int_type keeps a byte 0xFF apart from the end mark, which a signed char of -1 could
        // equal.
        return m_piece.isEmpty() ? traits_type::eof() : traits_type::to_int_type(m_piece.front());
    }

private:
    QIODevice& m_device;
    QByteArray m_piece;
};

template <class Iterator>
std::optional<ManulDataInfo> Read(ManulDataInfo::Pictures pictures, Iterator begin, Iterator end)
{
    Reader reader(pictures);
    // The parser is strict by default, so further text after the program is refused too.
    if (!Json::sax_parse(begin, end, &reader))
        return std::nullopt;
    return reader.Take();
}

// Number decides how a char is printed: the picture byte 0xFF becomes 255 as std::uint8_t, where a
// signed char would give -1, which reading refuses.
template <class Number>
void AppendArray(std::string& text, const auto& values)
{
    text += '[';
    for (const auto value : values) {
        // Enough for the longest int, -2147483648, which takes 11 characters.
        char digits[12];
        text.append(digits, std::to_chars(digits, std::end(digits), static_cast<Number>(value)).ptr);
        text += ',';
    }
    // Without values the text still ends in the bracket, so nothing is removed and the result is
    // [].
    if (text.back() == ',')
        text.pop_back();
    text += ']';
}

} // namespace

std::optional<ManulDataInfo> ManulDataInfo::FromJson(QByteArrayView text, Pictures pictures)
{
    return Read(pictures, text.begin(), text.end());
}

std::optional<ManulDataInfo> ManulDataInfo::FromJson(QIODevice& file, Pictures pictures)
{
    DeviceBuffer buffer(file);
    return Read(pictures, std::istreambuf_iterator<char>(&buffer), std::istreambuf_iterator<char>());
}

QByteArray ManulDataInfo::ToJson() const
{
    // The sound key is the only free text here, so it goes through DumpJson for its quotes and
    // escapes.
    std::string text = R"({"BgAudioKey":)" + DumpJson(BgAudioKey).toStdString() + R"(,"ManualSaveInfo":[)";
    for (const ManualACData& pose : ManualSaveInfo) {
        // The text ends in a bracket only before the first pose; later ones need a comma in front.
        text += text.back() == '[' ? R"({"JointData":)" : R"(,{"JointData":)";
        AppendArray<int>(text, pose.JointData);
        text += R"(,"PicData":)";
        AppendArray<std::uint8_t>(text, pose.PicData);
        text += '}';
    }
    text += "]}";
    return QByteArray::fromStdString(text);
}

} // namespace vorn
