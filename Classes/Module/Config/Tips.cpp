/*
 * Draws a random loading tip; the list is kept after the first successful read, so later draws
 * need no file unless it held no tips.
 */
#include "Module/Config/Tips.h"

#include "Module/Config/TableFile.h"

namespace game::config {

const char* Tips::Draw(const std::string& assetsPath) {
    const auto readTips = [this](const XmlRecord& root) {
        m_tips = root.Children("tips", [](const XmlRecord& r) { return r.Text("content"); });
    };
    // The text "%s" makes the failure report consist of the path alone.
    if (m_tips.empty() && !ReadTableFile(assetsPath, "tips", "%s", readTips)) return nullptr;
    if (m_tips.empty()) return "";
    return m_tips[m_random.Below(static_cast<int>(m_tips.size()))].c_str();
}

}  // namespace game::config
