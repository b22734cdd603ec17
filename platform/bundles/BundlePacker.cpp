/*
 * Builds bundle files from a source folder: each visible subfolder becomes one bundle, its files
 * the entries. pack() checks names and dependencies, then for each folder collects the files,
 * encodes them, computes checksum and hashes, and writes the bundle with a text manifest beside
 * it. The dependency lists gathered on the way go last into a main bundle whose one entry is the
 * AssetBundleManifest. Folders and files are sorted, so the same input gives the same bytes
 * whatever order the file system lists them in.
 */
#include "platform/bundles/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/EngineException.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFile.h"
#include "platform/bundles/Crc32.h"
#include "platform/bundles/AssetTypes.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

[[nodiscard]] bool hidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

[[nodiscard]] std::vector<std::uint8_t> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) throw EngineException("Cannot read " + file.string());
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw EngineException("Cannot read " + file.string());
    return bytes;
}

void writeAll(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw EngineException("Cannot write " + file.string());
}

void writeText(const fs::path& file, const std::string& text) {
    writeAll(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The asset files of a bundle folder, by their names relative to it, sorted.
std::vector<std::pair<std::string, fs::path>> assetFilesOf(const fs::path& folder) {
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code error;
    auto it = fs::recursive_directory_iterator(folder, error);
    for (const auto end = fs::recursive_directory_iterator(); !error && it != end; it.increment(error)) {
        if (hidden(it->path())) {
            // Without this the iterator would go into the hidden folder on its next step and list
            // its files.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        // generic_string() separates with '/' on each platform, so asset names such as ui/menu.txt
        // do not depend on where the bundle is packed.
        files.emplace_back(fs::relative(it->path(), folder).generic_string(), it->path());
    }
    if (error) throw EngineException("Cannot list " + folder.string() + ": " + error.message());
    // The entry order decides the file's bytes and so its CRC and hash.
    std::sort(files.begin(), files.end());
    return files;
}

std::map<std::string, std::vector<std::string>> readDependencies(const fs::path& source) {
    std::map<std::string, std::vector<std::string>> dependencies;
    const fs::path file = source / BundlePacker::kDependencyFile;
    if (!fs::exists(file)) return dependencies;
    const auto bytes = readAll(file);
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value,
    // which is turned into an EngineException naming the file.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw EngineException(file.string() + ": not an object of bundle names to dependency lists");
    for (const auto& [bundle, list] : json.items()) {
        if (!list.is_array()) throw EngineException(file.string() + ": the dependencies of " + bundle + " are no list");
        // Makes the entry even for an empty list, so that pack() also checks the names of bundles
        // listed without dependencies.
        auto& names = dependencies[bundle];
        for (const auto& name : list) {
            if (!name.is_string()) throw EngineException(file.string() + ": a dependency of " + bundle + " is no text");
            names.push_back(name.get<std::string>());
        }
    }
    return dependencies;
}

[[nodiscard]] std::string typeOf(const BundlePacker::Options& options, const std::string& assetName) {
    // Takes the last extension with its dot: ui/menu.json looks up .json and a.b.png looks up
    // .png. An extension that is not mapped makes the file a TextAsset.
    const std::string extension = fs::path(assetName).extension().string();
    const auto it = options.typesByExtension.find(extension);
    return it == options.typesByExtension.end() ? std::string(AssetTypes::kText) : it->second;
}

[[nodiscard]] std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void appendList(std::ostringstream& out, const char* key, const std::vector<std::string>& items, const char* prefix) {
    if (items.empty()) {
        out << key << ": []\n";
        return;
    }
    out << key << ":\n";
    // With the key ClassTypes and the prefix "Class: ", the item Font is written as "- Class:
    // Font".
    for (const auto& item : items) out << "- " << prefix << item << '\n';
}

}  // namespace

// Throws on the first problem. Names and dependencies are checked before the output folder is
// made, so such errors write nothing; an asset that cannot be read or encoded throws later, when
// earlier bundles may already be written.
std::vector<BundlePacker::Packed> BundlePacker::pack(const Options& options) {
    std::error_code error;
    if (!fs::is_directory(options.source, error)) throw EngineException("No source folder " + options.source.string());
    if (!BundleCache::isValidBundleName(options.mainBundleName))
        throw EngineException("Not a valid main bundle name: " + options.mainBundleName);

    std::vector<fs::path> folders;
    // Files lying directly in the source folder, such as the dependency file, are not packed.
    for (const auto& entry : fs::directory_iterator(options.source))
        if (entry.is_directory() && !hidden(entry.path())) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());

    auto dependencies = readDependencies(options.source);
    std::set<std::string> names;
    for (const auto& folder : folders) {
        const std::string name = folder.filename().string();
        // The cache's own rule is used, so that a packed bundle can be cached under its name.
        if (!BundleCache::isValidBundleName(name)) throw EngineException("Not a valid bundle name: " + name);
        // Both would be written to the same output file.
        if (name == options.mainBundleName) throw EngineException("A bundle cannot take the main bundle's name " + name);
        names.insert(name);
    }
    for (const auto& [bundle, list] : dependencies) {
        if (!names.contains(bundle)) throw EngineException(std::string(kDependencyFile) + ": no bundle " + bundle);
        for (const auto& dependency : list)
            if (!names.contains(dependency))
                throw EngineException(std::string(kDependencyFile) + ": " + bundle + " depends on no bundle " + dependency);
    }

    fs::create_directories(options.output, error);
    if (error) throw EngineException("Cannot make the output folder " + options.output.string());

    std::vector<Packed> packed;
    std::vector<AssetBundleManifest::Bundle> listed;
    for (const auto& folder : folders) {
        Packed result;
        result.name = folder.filename().string();
        // A bundle that the dependency file does not mention gets an empty list here.
        result.dependencies = dependencies[result.name];
        BundleFile file{result.name, {}};
        std::set<std::string> types;
        for (auto& [assetName, path] : assetFilesOf(folder)) {
            std::string type = typeOf(options, assetName);
            // Copied before the type is moved into the entry below.
            types.insert(type);
            result.assets.push_back(assetName);
            file.entries.push_back({assetName, std::move(type), readAll(path)});
        }
        const std::vector<std::uint8_t> bytes = file.encode();
        // Taken over the complete file, the same bytes that AssetBundleWebRequest checks after a
        // download.
        result.crc = crc32Of(bytes);
        result.assetFileHash = Hash128::compute(bytes);
        // The set has removed repeats and sorted the tags, so the type hash covers which kinds
        // occur, not how often: two Font files and one TextAsset are hashed as the two lines Font
        // and TextAsset.
        result.types.assign(types.begin(), types.end());
        std::string typeList;
        for (const auto& type : result.types) typeList += type + '\n';
        result.typeTreeHash = Hash128::compute(bytesOf(typeList));

        writeAll(options.output / result.name, bytes);
        writeText(options.output / (result.name + ".manifest"), textManifest(result));
        listed.push_back({result.name, result.dependencies});
        // Moved last, as the manifest and the list above still read result.
        packed.push_back(std::move(result));
    }

    const std::string manifest = AssetBundleManifest(std::move(listed)).encode();
    // The main bundle gets no text manifest and is not among the returned ones.
    const BundleFile main{options.mainBundleName,
                          {{std::string(AssetBundleManifest::kAssetName), std::string(AssetBundleManifest::kType),
                            std::vector<std::uint8_t>(manifest.begin(), manifest.end())}}};
    writeAll(options.output / options.mainBundleName, main.encode());
    return packed;
}

std::string BundlePacker::textManifest(const Packed& bundle) {
    std::ostringstream out;
    out << "ManifestFileVersion: 0\n"
        << "CRC: " << bundle.crc << '\n'
        << "Hashes:\n"
        << "  AssetFileHash:\n"
        << "    serializedVersion: 2\n"
        << "    Hash: " << bundle.assetFileHash.toString() << '\n'
        << "  TypeTreeHash:\n"
        << "    serializedVersion: 2\n"
        << "    Hash: " << bundle.typeTreeHash.toString() << '\n'
        << "HashAppended: 0\n";
    appendList(out, "ClassTypes", bundle.types, "Class: ");
    appendList(out, "Assets", bundle.assets, "");
    appendList(out, "Dependencies", bundle.dependencies, "");
    return out.str();
}

}  // namespace Platform
