{
  "name": "晴空音乐包",
  "type": ["MusicPacks"],
  "crookedNames": ["晨光", "晚风"],
  "version": "1.0",
  "producer": "小林工作室",
  "path": "晴空音乐包",
  "logoPath": "晴空音乐包/logo.png"
}
