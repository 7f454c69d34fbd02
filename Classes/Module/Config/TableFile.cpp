/*
 * Reads and parses one XML table file and lends its root element to a callback, reporting failures
 * with the caller's texts.
 */
#include "Module/Config/TableFile.h"

#include <tinyxml.h>

#include "Public/MultiSys.h"
#include "engine/io/Files.h"

namespace game::config {

bool ReadTableFile(const std::string& assetsPath, const std::string& name, FailureTexts failure,
                   const std::function<void(const XmlRecord& root)>& visit) {
    const std::string path = assetsPath + "config/" + name + ".xml";
    // An unreadable file becomes empty text, which TinyXML reports as a parse error, so both cases
    // end in the first check below.
    const std::string text = engine::files().read(path).value_or("");
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (document.Error()) return TFAIL(failure.unparsable, path.c_str());
    if (!document.RootElement()) return TFAIL(failure.rootless, path.c_str());
    // The document dies with this call, so `visit` must copy what it needs and keep no XmlRecord.
    visit(XmlRecord(*document.RootElement()));
    return true;
}

}  // namespace game::config
